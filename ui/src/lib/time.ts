// Local times and dates as the Turkish locale writes them.
const timeFormat = new Intl.DateTimeFormat("tr-TR", {
  hour: "2-digit",
  minute: "2-digit",
  second: "2-digit",
  hour12: false,
});
const dateTimeFormat = new Intl.DateTimeFormat("tr-TR", {
  year: "numeric",
  month: "2-digit",
  day: "2-digit",
  hour: "2-digit",
  minute: "2-digit",
  second: "2-digit",
  hour12: false,
});

export function localTime(ms: number): string {
  return timeFormat.format(new Date(ms));
}

export function localDateTime(ms: number): string {
  return dateTimeFormat.format(new Date(ms));
}

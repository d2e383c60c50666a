/** A random 7-character base-36 id (notifications, tape entries). */
export function randomId(): string {
  let id = "";
  while (id.length < 7) id += Math.random().toString(36).slice(2);
  return id.slice(0, 7);
}

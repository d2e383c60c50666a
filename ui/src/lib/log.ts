// The interface's log goes to the developer console of the page or window.
export function logWarn(message: string, detail?: unknown): void {
  console.warn(message, detail ?? "");
}

export function logError(message: string, detail?: unknown): void {
  console.error(message, detail ?? "");
}

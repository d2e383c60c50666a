// One function for every command call: the desktop window's bridge when present,
// otherwise HTTP to `norva-calculator serve`.
import type { CommandArgs, CommandName, CommandResult } from "../api/commands";
import { desktopBridge } from "./desktopBridge";

const TOKEN_KEY = "norva_serve_token";
const TOKEN_HEADER = "X-Norva-Token";

/** A rejected command: `message` is the engine's (or the bridge's) text, shown as is. */
export class CommandError extends Error {
  constructor(message: string) {
    super(message);
    this.name = "CommandError";
  }
}

/** The `serve` process cannot be reached; screens leave the notice to the connection watcher. */
export class ConnectionLostError extends CommandError {
  constructor() {
    super("Hesaplama sunucusuna ulaşılamıyor. Program kapanmış olabilir; yeniden başlatıp sayfayı yenileyin.");
    this.name = "ConnectionLostError";
  }
}

type ConnectionListener = (online: boolean) => void;
const connectionListeners = new Set<ConnectionListener>();

/** Called with false when a call fails to reach the server, true when one reaches it again. */
export function onConnectionChange(listener: ConnectionListener): () => void {
  connectionListeners.add(listener);
  return () => connectionListeners.delete(listener);
}

function notifyConnection(online: boolean): void {
  for (const listener of connectionListeners) listener(online);
}

/**
 * The access token of this `serve` run. It arrives once in the address (?token=...), is kept
 * for the tab's life in sessionStorage and removed from the address bar so it is not shared
 * with a copied link or a screenshot.
 */
export function serveToken(): string {
  const fromAddress = new URLSearchParams(window.location.search).get("token");
  if (fromAddress) {
    try {
      sessionStorage.setItem(TOKEN_KEY, fromAddress);
      const url = new URL(window.location.href);
      url.searchParams.delete("token");
      window.history.replaceState(null, "", url.pathname + url.search + url.hash);
    } catch {
      // Storage refused: the token still works for this page's life.
    }
    cachedToken = fromAddress;
    return fromAddress;
  }
  if (cachedToken) return cachedToken;
  try {
    cachedToken = sessionStorage.getItem(TOKEN_KEY) ?? "";
  } catch {
    cachedToken = "";
  }
  return cachedToken;
}
let cachedToken = "";

function errorText(value: unknown): string {
  if (typeof value === "string") return value;
  if (value instanceof Error) return value.message;
  try {
    return JSON.stringify(value);
  } catch {
    return String(value);
  }
}

async function invokeOverHttp(name: string, args: Record<string, unknown>): Promise<unknown> {
  let response: Response;
  try {
    response = await fetch(`./api/invoke/${encodeURIComponent(name)}`, {
      method: "POST",
      headers: { "Content-Type": "application/json", [TOKEN_HEADER]: serveToken() },
      body: JSON.stringify(args),
    });
  } catch {
    notifyConnection(false);
    throw new ConnectionLostError();
  }
  notifyConnection(true);
  const text = await response.text();
  let body: unknown;
  try {
    body = text.length > 0 ? JSON.parse(text) : null;
  } catch {
    throw new CommandError(text);
  }
  if (!response.ok) throw new CommandError(errorText(body));
  return body;
}

/** The arguments of a command, left out where it takes none. */
export type InvokeArgs<N extends CommandName> =
  Record<string, never> extends CommandArgs<N> ? [args?: CommandArgs<N>] : [args: CommandArgs<N>];

/**
 * Sends one command of the contract (src/api/commands.ts) with its named arguments (`{req}`
 * for engine commands, nothing for the system commands) and yields its result record; a
 * rejection becomes a CommandError with the rejection text.
 */
export async function invoke<N extends CommandName>(name: N, ...[args]: InvokeArgs<N>): Promise<CommandResult<N>> {
  const sent: Record<string, unknown> = args ?? {};
  const bridge = desktopBridge();
  if (!bridge) return (await invokeOverHttp(name, sent)) as CommandResult<N>;
  try {
    return (await bridge.invoke(name, sent)) as CommandResult<N>;
  } catch (error) {
    throw new CommandError(errorText(error));
  }
}

/** The text to show for any failure of a command call. */
export function failureText(error: unknown): string {
  return errorText(error);
}

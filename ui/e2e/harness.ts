// Starts `norva-calculator serve` on a free port with a fresh data folder and a headless
// Debian Chromium that stays off the network.
import { spawn, type ChildProcess } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join, resolve } from "node:path";
import { createInterface } from "node:readline";
import { fileURLToPath } from "node:url";
import { chromium, type BrowserContext, type Page } from "playwright-core";

const here = dirname(fileURLToPath(import.meta.url));
export const repoRoot = resolve(here, "..", "..");
export const binary = process.env.NORVA_BINARY ?? join(repoRoot, "build", "norva-calculator");
const uiDir = process.env.NORVA_UI_DIR ?? join(repoRoot, "ui", "dist");
const chromiumPath = process.env.NORVA_CHROMIUM ?? "/usr/bin/chromium";

export interface Harness {
  url: string;
  origin: string;
  context: BrowserContext;
  page: Page;
  /** Uncaught page errors and content-security-policy refusals seen so far. */
  pageErrors: string[];
  /** Ends `serve` while the page stays open (a lost connection). */
  stopServer(): Promise<void>;
  stop(): Promise<void>;
}

async function startServe(dataDir: string): Promise<{ server: ChildProcess; url: string }> {
  const server = spawn(binary, ["serve", "--port", "0", "--ui-dir", uiDir], {
    env: { ...process.env, XDG_DATA_HOME: dataDir, HOME: dataDir, APPDATA: "", USERPROFILE: "" },
    stdio: ["ignore", "pipe", "pipe"],
  });
  const url = await new Promise<string>((resolveUrl, reject) => {
    const timer = setTimeout(() => reject(new Error("serve did not print its address")), 15_000);
    server.once("exit", (code) => reject(new Error(`serve exited early with ${code}`)));
    createInterface({ input: server.stdout! }).once("line", (line) => {
      clearTimeout(timer);
      resolveUrl(line.trim());
    });
  });
  return { server, url };
}

export interface HarnessOptions {
  viewport?: { width: number; height: number };
  /** Runs in the page before its own scripts, on every load (e.g. a stand-in desktop bridge). */
  initScript?: { content: string };
}

export async function startHarness(options: HarnessOptions = {}): Promise<Harness> {
  const viewport = options.viewport ?? { width: 1440, height: 900 };
  const dataDir = mkdtempSync(join(tmpdir(), "norva-e2e-"));
  const profileDir = mkdtempSync(join(tmpdir(), "norva-chromium-"));
  const { server, url } = await startServe(dataDir);
  const pageErrors: string[] = [];
  let context: BrowserContext;
  let page: Page;
  try {
    context = await chromium.launchPersistentContext(profileDir, {
      executablePath: chromiumPath,
      headless: true,
      viewport,
      locale: "tr-TR",
      args: [
        "--no-sandbox",
        "--disable-gpu",
        "--disable-quic",
        "--no-first-run",
        "--disable-background-networking",
        "--disable-component-update",
        "--disable-sync",
      ],
    });
    if (options.initScript) await context.addInitScript(options.initScript);
    page = context.pages()[0] ?? (await context.newPage());
    page.on("pageerror", (error) => pageErrors.push(error.message));
    page.on("console", (message) => {
      if (message.type() === "error" && /Content Security Policy/i.test(message.text())) pageErrors.push(message.text());
    });
    await page.goto(url);
    await page.getByRole("heading", { name: "Standart & Bilimsel Hesap Makinesi" }).waitFor();
  } catch (error) {
    server.kill("SIGTERM");
    throw error;
  }
  async function stopServer() {
    if (server.exitCode !== null || server.signalCode !== null) return;
    const exited = new Promise((r) => server.once("exit", r));
    server.kill("SIGTERM");
    await exited;
  }
  return {
    url,
    origin: new URL(url).origin,
    context,
    page,
    pageErrors,
    stopServer,
    async stop() {
      await context.close().catch(() => undefined);
      await stopServer();
      rmSync(dataDir, { recursive: true, force: true });
      rmSync(profileDir, { recursive: true, force: true });
    },
  };
}

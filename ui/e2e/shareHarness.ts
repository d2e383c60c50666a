// The harness for test files: kept apart from harness.ts, which the screenshot scripts load
// outside the test runner, where vitest cannot be imported.
import type { Page } from "playwright-core";
import { afterAll, beforeAll } from "vitest";
import { startHarness, type Harness, type HarnessOptions } from "./harness";

/**
 * One harness shared by a test file's tests: started before them (then `ready` runs, e.g. to
 * keep the harness and its page in the file's variables) and stopped after them.
 */
export function shareHarness(ready: (h: Harness) => void | Promise<void>, options: HarnessOptions = {}): void {
  let h: Harness | undefined;
  beforeAll(async () => {
    h = await startHarness(options);
    await ready(h);
  });
  afterAll(async () => {
    await h?.stop();
  });
}

/** Closes every notification (only three show at once, so one by one until none is left). */
export async function closeAllToasts(page: Page): Promise<void> {
  const close = page.locator("[data-testid^=toast-]").getByRole("button", { name: "Bildirimi kapat" });
  for (let i = 0; i < 50 && (await close.count()) > 0; i++) await close.first().click();
}

export interface SentCommand {
  command: string;
  body: Record<string, unknown>;
}

/** Appends every command the page sends to the bridge, with its decoded body, to `sent`. */
export function recordCommands(page: Page, sent: SentCommand[]): void {
  page.on("request", (request) => {
    const match = /\/api\/invoke\/([a-z0-9_]+)/.exec(request.url());
    if (match) sent.push({ command: match[1]!, body: JSON.parse(request.postData() ?? "{}") });
  });
}

import { defineConfig } from "vitest/config";

// End-to-end runs drive one Chromium against one `serve` process: no parallel files.
export default defineConfig({
  test: {
    include: ["e2e/**/*.e2e.ts"],
    environment: "node",
    fileParallelism: false,
    testTimeout: 30_000,
    hookTimeout: 60_000,
  },
});

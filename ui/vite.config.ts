import { defineConfig } from "vitest/config";

// Plain esbuild JSX: no framework plugin is needed for a production build.
export default defineConfig({
  base: "./",
  esbuild: { jsx: "automatic", jsxImportSource: "react" },
  build: {
    outDir: "dist",
    emptyOutDir: true,
    // Everything is served by the program itself under a strict policy: keep assets as files.
    assetsInlineLimit: 0,
    target: "es2022",
  },
  test: {
    include: ["src/**/*.test.ts"],
    environment: "node",
  },
});

// Every command the interface sends is one the engine's table answers: the names written at
// the call sites, read from the sources so that a cast around the typed `invoke` cannot hide
// a misspelt or removed command.
import { readdirSync, readFileSync, statSync } from "node:fs";
import { join } from "node:path";
import { describe, expect, it } from "vitest";
import { COMMAND_NAMES } from "./commands";

const SRC = join(__dirname, "..");

function sources(dir: string): string[] {
  return readdirSync(dir).flatMap((name) => {
    const path = join(dir, name);
    if (statSync(path).isDirectory()) return sources(path);
    return /\.tsx?$/.test(name) && !name.endsWith(".test.ts") ? [path] : [];
  });
}

/** The first argument of every invoke / invokeAndNotify call (not the bridge's own `.invoke`). */
function calledNames(text: string): string[] {
  return [...text.matchAll(/(?<![.\w])(?:invoke|invokeAndNotify)\(\s*([^,)]+)/g)].map((m) => m[1]!.trim());
}

/** A name written as a literal, or each name a `matrix_${kind}` template can make. */
function literalNames(argument: string, kinds: readonly string[]): string[] | null {
  const literal = /^"([a-z0-9_]+)"$/.exec(argument);
  if (literal) return [literal[1]!];
  const template = /^`([a-z0-9_]*)\$\{\w+\}`$/.exec(argument);
  if (template) return kinds.map((k) => template[1] + k);
  return null;
}

describe("the command contract", () => {
  const known = new Set<string>(COMMAND_NAMES);
  const calls = sources(SRC).flatMap((path) => calledNames(readFileSync(path, "utf8")).map((argument) => ({ path, argument })));

  it("finds the interface's calls", () => {
    expect(calls.length).toBeGreaterThan(20);
  });

  it("names only commands the table holds", () => {
    const decompositions = ["lu", "qr", "cholesky", "eigen", "svd"];
    const unknown = calls.flatMap(({ path, argument }) => {
      const names = literalNames(argument, decompositions);
      if (names === null) return []; // a typed name (CommandName) passed through
      return names.filter((n) => !known.has(n)).map((n) => `${path}: ${n}`);
    });
    expect(unknown).toEqual([]);
  });
});

import { describe, expect, it, vi } from "vitest";
import { classifyField, resolveForm, resolveNumbers, type EvaluateMany } from "./fieldValues";
import { FormStop } from "./formStop";

// A stand-in engine that knows a few expressions.
const KNOWN: Record<string, number> = { "pi/2": Math.PI / 2, "2*pi": 2 * Math.PI, "sqrt(2)": Math.SQRT2 };
const engine: EvaluateMany = async (texts) => texts.map((t) => (t in KNOWN ? { ok: true, value: KNOWN[t]! } : { ok: false, message: `ayrıştırılamadı: '${t}'` }));

describe("classifyField", () => {
  it.each([
    ["", { kind: "blank" }],
    ["   ", { kind: "blank" }],
    ["-3", { kind: "literal", value: -3 }],
    [" 1e-3 ", { kind: "literal", value: 0.001 }],
    [".5", { kind: "literal", value: 0.5 }],
    ["+2.", { kind: "literal", value: 2 }],
    ["pi/2", { kind: "expression", text: "pi/2" }],
    ["1e999", { kind: "expression", text: "1e999" }], // overflow is the engine's to refuse
    ["0x10", { kind: "expression", text: "0x10" }],
  ])("%j", (text, expected) => expect(classifyField(text)).toEqual(expected));
});

describe("resolveNumbers", () => {
  it("reads literals here and sends only expressions, in one round trip", async () => {
    const spy = vi.fn(engine);
    const values = await resolveNumbers({ a: { label: "a", text: "pi/2" }, b: { label: "b", text: "-3" }, c: { label: "c", text: "sqrt(2)" } }, spy);
    expect(values).toEqual({ a: Math.PI / 2, b: -3, c: Math.SQRT2 });
    expect(spy).toHaveBeenCalledTimes(1);
    expect(spy).toHaveBeenCalledWith(["pi/2", "sqrt(2)"]);
  });

  it("refuses a blank field before anything is sent, naming the field", async () => {
    const spy = vi.fn(engine);
    const stop = await resolveNumbers({ a: { label: "Alt Sınır a", text: "pi" }, b: { label: "Üst Sınır b", text: " " } }, spy).catch((e: unknown) => e);
    expect(stop).toBeInstanceOf(FormStop);
    expect((stop as FormStop).field).toBe("b");
    expect((stop as FormStop).message).toBe("Üst Sınır b: Bu alan boş bırakılamaz.");
    expect(spy).not.toHaveBeenCalled();
  });

  it("carries the engine's message for an expression it rejects", async () => {
    const stop = await resolveNumbers({ x: { label: "x₀", text: "2*" } }, engine).catch((e: unknown) => e);
    expect((stop as FormStop).field).toBe("x");
    expect((stop as FormStop).message).toBe("x₀: ayrıştırılamadı: '2*'");
  });
});

describe("resolveForm", () => {
  it("replaces the named fields with exact decimal texts and keeps the others", async () => {
    const form = { expr: "sin(x)", a: "0", b: "2*pi", method: "simpson" };
    const resolved = await resolveForm(form, { a: "a", b: "b" }, engine);
    expect(resolved).toEqual({ expr: "sin(x)", a: "0", b: String(2 * Math.PI), method: "simpson" });
    expect(Number(resolved.b)).toBe(2 * Math.PI);
  });
});

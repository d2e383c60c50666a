import { describe, expect, it } from "vitest";
import { symbolicLatex } from "./symbolicLatex";

describe("symbolic derivative as LaTeX", () => {
  it.each([
    ["2·x", "2 \\cdot x"],
    ["cos(x) + 3·x^2", "\\cos\\left(x\\right) + 3 \\cdot x^{2}"],
    ["-sin(x) + 3·2·x", "-\\sin\\left(x\\right) + 3 \\cdot 2 \\cdot x"],
    ["(1) / (2·sqrt(x))", "\\frac{1}{2 \\cdot \\sqrt{x}}"],
    ["-(1) / ((sin(x))^2)", "-\\frac{1}{\\left(\\sin\\left(x\\right)\\right)^{2}}"],
    ["x^x·(ln(x) + (x) / (x))", "x^{x} \\cdot \\left(\\ln\\left(x\\right) + \\frac{x}{x}\\right)"],
    ["2^x·ln(2)", "2^{x} \\cdot \\ln\\left(2\\right)"],
    ["x^(y + 1)", "x^{y + 1}"],
    ["x^(-y)", "x^{-y}"],
    ["x - (y + z)", "x - \\left(y + z\\right)"],
    ["π·e", "\\pi \\cdot e"],
    ["(x mod 3)", "\\left(x \\bmod 3\\right)"],
    ["(1) / (x·2.3026)", "\\frac{1}{x \\cdot 2.3026}"],
    ["(1) / (3·(cbrt(x))^2)", "\\frac{1}{3 \\cdot \\left(\\sqrt[3]{x}\\right)^{2}}"],
    ["sign(x)", "\\operatorname{sign}\\left(x\\right)"],
    ["-csc(x)·cot(x) + 3·-2", "-\\csc\\left(x\\right) \\cdot \\cot\\left(x\\right) + 3 \\cdot -2"],
    ["d/dx[ncr(x, 2)]", "\\frac{d}{dx}\\left[\\operatorname{ncr}\\left(x, 2\\right)\\right]"],
    ["d/dx[d/dx[fact(x^2)]]", "\\frac{d}{dx}\\left[\\frac{d}{dx}\\left[\\operatorname{fact}\\left(x^{2}\\right)\\right]\\right]"],
    ["log10(abs(velocity))", "\\log_{10}\\left(\\left|\\mathrm{velocity}\\right|\\right)"],
  ])("%s", (text, latex) => {
    expect(symbolicLatex(text)).toBe(latex);
  });

  it("shows a text it cannot read as it is", () => {
    expect(symbolicLatex("f^(5)(x)")).toBe("\\text{f\\textasciicircum{}(5)(x)}");
    expect(symbolicLatex("x + ")).toBe("\\text{x + }");
    expect(symbolicLatex("a_b # {c}")).toBe("\\text{a\\_b \\# \\{c\\}}");
  });
});

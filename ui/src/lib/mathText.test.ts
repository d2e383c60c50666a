import { describe, expect, it } from "vitest";
import { plainMath } from "./mathText";

describe("plainMath", () => {
  it.each([
    ["A^{-1} hesaplandı", "A⁻¹ hesaplandı"],
    ["A^{T}", "Aᵀ"],
    ["log_{2.00}(8.0000) = 3.00000000", "log₂(8.0000) = 3.00000000"],
    ["log_{10.00}(x)", "log₁₀(x)"],
    ["log_{2.50}(x)", "log_(2.5)(x)"],
    ["e^{x+y}", "e^(x+y)"],
    ["P_3(x) ve x^2", "P_3(x) ve x^2"], // unbraced markup is already readable
    ["Γ(1.5000) = 0.88622693", "Γ(1.5000) = 0.88622693"],
  ])("%s", (text, shown) => expect(plainMath(text)).toBe(shown));
});

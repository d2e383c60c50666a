import { describe, expect, it } from "vitest";
import { shortened, visibleToasts } from "./toastRules";

describe("visibleToasts", () => {
  it("keeps the newest three and counts the rest", () => {
    expect(visibleToasts([1, 2, 3, 4, 5])).toEqual({ shown: [3, 4, 5], hidden: 2 });
    expect(visibleToasts([1, 2])).toEqual({ shown: [1, 2], hidden: 0 });
  });
});

describe("shortened", () => {
  it("leaves a message that fits", () => expect(shortened("Kısa mesaj", 20)).toBeNull());
  it("cuts at a word boundary with an ellipsis", () => {
    expect(shortened("Matematiksel İfade Ayrıştırma Hatası: beklenmeyen sembol", 30)).toBe("Matematiksel İfade Ayrıştırma…");
  });
  it("cuts inside a long word when no space is near", () => {
    expect(shortened("x".repeat(50), 10)).toBe(`${"x".repeat(10)}…`);
  });
  it("counts characters, not UTF-16 units", () => {
    expect(shortened("𝑥".repeat(10), 10)).toBeNull();
  });
});

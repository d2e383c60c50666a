import { createElement } from "react";
import { renderToStaticMarkup } from "react-dom/server";
import { describe, expect, it } from "vitest";
import { ResultArea } from "./ResultArea";

const render = (failure: { title: string; message: string } | null, ...children: unknown[]) =>
  renderToStaticMarkup(createElement(ResultArea, { failure: failure as never }, ...(children as never[])));

describe("ResultArea", () => {
  it("says where the answer will appear while a screen's conditional panels are all empty", () => {
    const html = render(null, null, false, undefined);
    expect(html).toContain("Henüz sonuç yok");
    expect(html).toContain("result-area--idle");
  });

  it("takes a screen's own hint for the empty state", () => {
    const html = renderToStaticMarkup(
      createElement(ResultArea, { failure: null, idle: { symbol: "🌊", title: "Henüz çözüm yok", description: "PDE Çöz'e basın." } }),
    );
    expect(html).toContain("Henüz çözüm yok");
    expect(html).toContain("PDE Çöz");
    expect(html).not.toContain("Henüz sonuç yok");
  });

  it("shows an answer as current, and dims it under a later failure", () => {
    const answer = createElement("p", null, "42");
    expect(render(null, null, answer)).not.toContain("Henüz sonuç yok");
    expect(render(null, answer)).not.toContain("güncel değil");
    const failed = render({ title: "Hata", message: "bölme" }, null, answer);
    expect(failed).toContain("Önceki sonuç — güncel değil");
    expect(failed).toContain("bölme");
  });

  it("shows a first failure alone, without the placeholder", () => {
    const html = render({ title: "Hata", message: "bölme" });
    expect(html).toContain("bölme");
    expect(html).not.toContain("Henüz sonuç yok");
    expect(html).not.toContain("güncel değil");
  });
});

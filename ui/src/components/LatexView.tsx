import { useEffect, useState } from "react";
import { CopyButton } from "./CopyButton";
import { SegmentedControl } from "./Toolbar";

/**
 * A LaTeX text shown rendered, with the raw text one click away (the LaTeX itself, or the
 * plain text it was made from when `raw` is given). Rendered as MathML, which
 * needs neither inline styles (refused by the page's security policy) nor extra fonts; the
 * renderer loads on first use so that screens without formulas do not carry it. `copyable` adds
 * the "Kopyala" action for the raw text.
 */
export function LatexView({ latex, raw, copyable = false, label = "LaTeX" }: { latex: string; raw?: string; copyable?: boolean; label?: string }) {
  const [view, setView] = useState<"rendered" | "raw">("rendered");
  const [html, setHtml] = useState<string | null>(null);
  useEffect(() => {
    let live = true;
    import("katex")
      .then(({ default: katex }) => {
        if (live) setHtml(katex.renderToString(latex, { output: "mathml", displayMode: true, throwOnError: false }));
      })
      .catch(() => {
        if (live) setHtml(null);
      });
    return () => {
      live = false;
    };
  }, [latex]);
  return (
    <div className="latex-view">
      <div className="latex-view__bar">
        <SegmentedControl
          label={`${label} görünümü`}
          value={view}
          onChange={setView}
          options={[
            { value: "rendered", label: "Görsel" },
            { value: "raw", label: "Ham Metin" },
          ]}
        />
        {copyable ? <CopyButton text={raw ?? latex} /> : null}
      </div>
      {view === "rendered" && html !== null ? (
        <div className="latex-view__rendered" dangerouslySetInnerHTML={{ __html: html }} />
      ) : (
        <pre className="latex-view__raw mono">{raw ?? latex}</pre>
      )}
    </div>
  );
}

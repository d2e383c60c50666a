import { useEffect, useState } from "react";
import { evaluateValues } from "../lib/evaluateValues";
import { BLANK_FIELD_MESSAGE, classifyField } from "../lib/fieldValues";
import { formatNumber } from "../lib/format";

export interface FieldPreview {
  invalid: boolean;
  /** "= 1.5707963268" under an expression, or why it cannot be used. */
  note: string | null;
}

const SETTLE_MS = 250;

/** What a number field's text stands for, computed by the engine once typing settles. */
export function useFieldPreview(text: string): FieldPreview {
  const field = classifyField(text);
  const expression = field.kind === "expression" ? field.text : null;
  const [evaluated, setEvaluated] = useState<{ text: string; preview: FieldPreview } | null>(null);

  useEffect(() => {
    if (expression === null) return;
    let live = true;
    const timer = setTimeout(() => {
      evaluateValues([expression])
        .then(([answer]) => {
          if (!live || !answer) return;
          const preview = answer.ok ? { invalid: false, note: `= ${formatNumber(answer.value)}` } : { invalid: true, note: answer.message };
          setEvaluated({ text: expression, preview });
        })
        .catch(() => {
          // No engine to ask: the submit reports it.
        });
    }, SETTLE_MS);
    return () => {
      live = false;
      clearTimeout(timer);
    };
  }, [expression]);

  if (field.kind === "blank") return { invalid: true, note: BLANK_FIELD_MESSAGE };
  if (field.kind === "literal") return { invalid: false, note: null };
  return evaluated?.text === expression ? evaluated.preview : { invalid: false, note: null };
}

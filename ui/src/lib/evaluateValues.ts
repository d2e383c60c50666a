import type { EvaluateMany, FieldValue } from "./fieldValues";
import { invoke } from "./invoke";

interface EvaluatedValues {
  values: { value: number | null; error: string }[];
}

/** The engine's batch evaluation: no history record, one answer per text. */
export const evaluateValues: EvaluateMany = async (texts) => {
  const answer = await invoke<EvaluatedValues>("evaluate_values", { req: { expressions: texts } });
  return answer.values.map((v): FieldValue => (v.value === null ? { ok: false, message: v.error } : { ok: true, value: v.value }));
};

import type { EvaluateMany, FieldValue } from "./fieldValues";
import { invoke } from "./invoke";

/** The engine's batch evaluation: no history record, one answer per text. */
export const evaluateValues: EvaluateMany = async (texts) => {
  const answer = await invoke("evaluate_values", { req: { expressions: texts } });
  return answer.values.map((v): FieldValue => (v.value === null ? { ok: false, message: v.error } : { ok: true, value: v.value }));
};

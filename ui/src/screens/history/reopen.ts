// Re-opening a calculator row of the history in the calculator: the expression is handed
// over like the other screens' hand-overs and taken by the calculator when it opens.
import { HISTORY_CATEGORIES } from "../../api/commands";
import { useAppStore } from "../../store/appStore";

export const CALCULATOR_CATEGORY = HISTORY_CATEGORIES.evaluate_expression;

let pendingExpression: string | null = null;

export function reopenInCalculator(expression: string): void {
  pendingExpression = expression;
  useAppStore.getState().setActiveTab("calculator");
}

/** The expression handed over to the calculator, if any (read when it opens). */
export function reopenedExpression(): string | null {
  return pendingExpression;
}

/** Called by the calculator once it has taken the expression. */
export function clearReopenedExpression(): void {
  pendingExpression = null;
}

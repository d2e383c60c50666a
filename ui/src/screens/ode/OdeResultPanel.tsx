import type { ReactNode } from "react";
import { Panel, ResultArea, ResultCard, SegmentedControl, type SegmentedOption } from "../../components";
import type { RunFailure } from "../../lib/useRunner";

export interface OdeResultPanelProps<V extends string> {
  /** The solved summary line; nothing is shown before the first answer unless a run failed. */
  summary: string | null;
  summaryTitle: string;
  views: readonly SegmentedOption<V>[];
  view: V;
  onView: (view: V) => void;
  failure: RunFailure | null;
  /** The chosen view's content. */
  children: ReactNode;
}

/** The result column of both ODE screens: a failure in place, the summary, the view switch and the view. */
export function OdeResultPanel<V extends string>({ summary, summaryTitle, views, view, onView, failure, children }: OdeResultPanelProps<V>) {
  if (summary === null && !failure) return null;
  return (
    <ResultArea className="result-column" failure={failure}>
      {summary !== null ? (
        <Panel title="Çözüm" actions={<SegmentedControl label="Görünüm" value={view} onChange={onView} options={views} />}>
          <ResultCard title={summaryTitle} summary={summary} tone="success" />
          {children}
        </Panel>
      ) : null}
    </ResultArea>
  );
}

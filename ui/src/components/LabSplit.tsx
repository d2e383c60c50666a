import type { ReactNode } from "react";
import type { RunFailure } from "../lib/useRunner";
import { FormGrid } from "./Field";
import { LabForm, type LabFormProps } from "./LabForm";
import { Panel } from "./Panel";
import { ResultArea } from "./ResultArea";

export interface LabSplitProps extends Omit<LabFormProps, "children" | "className"> {
  /** The form panel's title, and a tag beside it (a count). */
  title?: string;
  tag?: ReactNode;
  columns?: 1 | 2 | 3 | 4;
  /** Shown in the form above its fields (a mode switch). */
  lead?: ReactNode;
  /** The last run's failure, shown over the result. */
  failure: RunFailure | null;
  /** The answer, or nothing before the first one. */
  result: ReactNode;
  resultClassName?: string;
  /** The form's fields. */
  children: ReactNode;
}

/** A laboratory side by side: the form in its panel, the result area beside it. */
export function LabSplit({ title = "Parametreler", tag, columns = 2, lead, failure, result, resultClassName, children, ...form }: LabSplitProps) {
  return (
    <div className="split-row">
      <Panel title={title} tag={tag}>
        <LabForm {...form}>
          {lead}
          <FormGrid columns={columns}>{children}</FormGrid>
        </LabForm>
      </Panel>
      <ResultArea className={resultClassName} failure={failure}>
        {result}
      </ResultArea>
    </div>
  );
}

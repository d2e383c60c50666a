// The studio's status line: the last outcome, green for a success and red for a failure.

export interface Status {
  text: string;
  tone: "success" | "error";
}

export const okStatus = (text: string): Status => ({ text, tone: "success" });

/** A failure replaces whatever the line said before with the error's own text. */
export const failedStatus = (error: unknown): Status => ({ text: `✗ ${error instanceof Error ? error.message : String(error)}`, tone: "error" });

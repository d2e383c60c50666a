import type { ReactNode } from "react";
import { copyAndNotify } from "../lib/copyAndNotify";
import { Button } from "./Button";

export interface CopyButtonProps {
  /** The text to copy, or a function read on click (a text that may not exist yet); nothing is copied without one. */
  text: string | (() => string | null | undefined);
  /** The clipboard note; "Panoya Kopyalandı" when left out. */
  note?: readonly [title: string, message?: string];
  children?: ReactNode;
}

/** The ghost "Kopyala" action of a result: copies its text and says so. */
export function CopyButton({ text, note, children = "Kopyala" }: CopyButtonProps) {
  const copy = () => {
    const value = typeof text === "function" ? text() : text;
    if (value !== null && value !== undefined) void copyAndNotify(value, note);
  };
  return (
    <Button variant="ghost" icon="copy" onClick={copy}>
      {children}
    </Button>
  );
}

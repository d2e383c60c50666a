import { errorSpotLabel, type ErrorSpot } from "./errorSpot";

/** The failed formula with the character where reading stopped marked. */
export function ErrorSpotLine({ mark }: { mark: ErrorSpot }) {
  const label = errorSpotLabel(mark);
  return (
    <p className="calc-display__spot mono" data-testid="calc-error-spot" title={label}>
      <span className="visually-hidden">{label}: </span>
      <span aria-hidden="true">
        {mark.before}
        <mark className={mark.spot === "" ? "calc-display__spot-mark calc-display__spot-mark--end" : "calc-display__spot-mark"}>
          {mark.spot === "" ? "\u00A0" : mark.spot}
        </mark>
        {mark.after}
      </span>
    </p>
  );
}

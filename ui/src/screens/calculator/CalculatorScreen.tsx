import { useCallback, useEffect, useRef, useState, type KeyboardEvent } from "react";
import { Button, IconButton, Panel, Screen, SegmentedControl, Toolbar } from "../../components";
import { failureText, invoke } from "../../lib/invoke";
import { localTime } from "../../lib/time";
import { useAppStore } from "../../store/appStore";
import { clearReopenedExpression, reopenedExpression } from "../history/reopen";
import {
  ANGLE_CYCLE,
  ANGLE_NOTICE,
  ANGLE_SHORT,
  deleteLast,
  insertKey,
  makeTapeEntry,
  memoryOperand,
  memoryText,
  continuesFromResult,
  pushTape,
  recallStep,
  shownValue,
  type AngleMode,
  type DisplayForm,
  type EvaluateResult,
  type InputState,
  type TapeEntry,
} from "./calculatorLogic";
import { CONSTANTS, KEYPAD, type KeypadKey } from "./keypad";
import { applyMemory, loadMemory, saveMemory, type MemoryOp } from "./memory";
import { Tape } from "./Tape";
import { errorSpot, isParseFailure, type ErrorSpot } from "./errorSpot";
import { ErrorSpotLine } from "./ErrorSpotLine";
import { copyAndNotify } from "../../lib/copyAndNotify";

const DISPLAY_FORMS = [
  { value: "decimal", label: "DEC", title: "Ondalık gösterim" },
  { value: "fraction", label: "KESİR (a/b)", title: "Rasyonel kesir gösterimi" },
  { value: "scientific", label: "SCI", title: "Bilimsel gösterim" },
  { value: "engineering", label: "ENG", title: "Mühendislik gösterimi" },
] as const;

const MEMORY_NOTICE: Record<MemoryOp, { type: "info" | "success"; title: string }> = {
  MC: { type: "info", title: "Hafıza Temizlendi (MC)" },
  MS: { type: "success", title: "Hafızaya Kaydedildi (MS)" },
  "M+": { type: "info", title: "Hafızaya Eklendi (M+)" },
  "M-": { type: "info", title: "Hafızadan Çıkarıldı (M-)" },
};

export function CalculatorScreen() {
  const addToast = useAppStore((s) => s.addToast);
  const notifyFailure = useAppStore((s) => s.notifyFailure);
  const navigateToGraph = useAppStore((s) => s.navigateToGraph);
  const navigateToDerivative = useAppStore((s) => s.navigateToDerivative);

  const [entry, setEntry] = useState<InputState>(() => ({
    input: reopenedExpression() ?? "",
    justEvaluated: false,
    lastResult: null,
  }));
  useEffect(clearReopenedExpression, []);
  const [echo, setEcho] = useState("");
  const [display, setDisplay] = useState("0");
  const [form, setForm] = useState<DisplayForm>("decimal");
  const [angle, setAngle] = useState<AngleMode>("degree");
  const [ans, setAns] = useState<number | null>(0);
  const [preAns, setPreAns] = useState<number | null>(0);
  const [memory, setMemory] = useState<number>(loadMemory);
  const [tape, setTape] = useState<TapeEntry[]>([]);
  const [busy, setBusy] = useState(false);
  /** The last evaluation's failure, shown in the display instead of any earlier result. */
  const [failure, setFailure] = useState<string | null>(null);
  /** Where the failed formula could not be read, when that was the failure. */
  const [spot, setSpot] = useState<ErrorSpot | null>(null);
  const evaluation = useRef(0);
  const [copied, setCopied] = useState(false);
  const [recall, setRecall] = useState({ cursor: -1, draft: "" });
  const inputRef = useRef<HTMLInputElement>(null);

  const { input, lastResult } = entry;
  const shown = shownValue(lastResult, form, display);
  const focusInput = () => inputRef.current?.focus();

  const press = (text: string) => {
    setEntry((s) => insertKey(s, text));
    setRecall({ cursor: -1, draft: "" });
    focusInput();
  };

  const clearAll = useCallback(() => {
    setEntry({ input: "", justEvaluated: false, lastResult: null });
    setFailure(null);
    setSpot(null);
    setEcho("");
    setDisplay("0");
    setRecall({ cursor: -1, draft: "" });
    inputRef.current?.focus();
  }, []);

  const evaluate = async () => {
    const expression = input;
    if (expression.trim() === "" || busy) return;
    const run = ++evaluation.current;
    setBusy(true);
    setSpot(null);
    try {
      const result = await invoke("evaluate_expression", {
        req: { expression, angle_mode: angle, ans, pre_ans: preAns },
      });
      setPreAns(ans);
      setAns(result.result);
      setEntry({ input: expression, justEvaluated: true, lastResult: result });
      setDisplay(result.formatted);
      setEcho(`${expression} =`);
      setTape((t) => pushTape(t, makeTapeEntry(expression, result, localTime(Date.now()))));
      setFailure(null);
    } catch (error) {
      // The failure takes the display's place: the earlier result is no longer shown as current.
      const message = failureText(error);
      setFailure(message);
      if (isParseFailure(message)) void locateFailure(run, expression);
      setEcho(`${expression} =`);
      setEntry({ input: expression, justEvaluated: false, lastResult: null });
      setDisplay("0");
      notifyFailure("Hesaplama Hatası", error);
    } finally {
      setBusy(false);
      setRecall({ cursor: -1, draft: "" });
      focusInput();
    }
  };

  // The place is asked for separately (the rejection itself is one text), without history.
  const locateFailure = async (run: number, expression: string) => {
    try {
      const answer = await invoke("evaluate_values", { req: { expressions: [expression], angle_mode: angle } });
      const mark = errorSpot(expression, answer.values[0]?.error_column);
      if (run === evaluation.current) setSpot(mark);
    } catch {
      // The message is shown already; the mark is a help, not needed.
    }
  };

  const onKey = (key: KeypadKey) => {
    switch (key.kind) {
      case "evaluate":
        void evaluate();
        return;
      case "clear":
        clearAll();
        return;
      case "delete":
        if (entry.justEvaluated) clearAll();
        else setEntry(deleteLast(entry));
        focusInput();
        return;
      default:
        if (key.text !== undefined) press(key.text);
    }
  };

  const cycleAngle = () => {
    const next = ANGLE_CYCLE[angle];
    setAngle(next);
    addToast("info", "Açı Birimi Değiştirildi", ANGLE_NOTICE[next]);
  };

  const memoryOp = (op: MemoryOp) => {
    const next = applyMemory(op, memory, memoryOperand(lastResult, display));
    setMemory(next);
    saveMemory(next);
    const notice = MEMORY_NOTICE[op];
    addToast(notice.type, notice.title, `M = ${memoryText(next)}`);
    focusInput();
  };

  const copyShown = async () => {
    if (!(await copyAndNotify(shown, ["Kopyalandı", `Sonuç panoya kopyalandı: ${shown}`], "info"))) return;
    setCopied(true);
    setTimeout(() => setCopied(false), 2000);
  };

  const restore = (item: TapeEntry) => {
    const result: EvaluateResult = {
      result: item.result,
      formatted: item.formatted,
      fraction: item.fraction,
      scientific: item.scientific,
      engineering: item.engineering,
      angle_mode: item.angleMode.toLowerCase(),
    };
    setEntry({ input: item.expression, justEvaluated: true, lastResult: result });
    setFailure(null);
    setSpot(null);
    setEcho(`${item.expression} =`);
    setDisplay(item.formatted);
    addToast("info", "Geçmişten Geri Yüklendi", `${item.expression} = ${item.formatted}`);
    focusInput();
  };

  const onInputKeyDown = (e: KeyboardEvent<HTMLInputElement>) => {
    if (entry.justEvaluated && continuesFromResult(e.key) && !e.ctrlKey && !e.metaKey && !e.altKey) {
      // Typed like the on-screen operator keys: the result, then the operator.
      e.preventDefault();
      press(e.key);
    } else if (e.key === "Enter") {
      e.preventDefault();
      void evaluate();
    } else if (e.key === "Escape") {
      e.preventDefault();
      clearAll();
    } else if ((e.key === "ArrowUp" || e.key === "ArrowDown") && tape.length > 0) {
      e.preventDefault();
      const cursor = recallStep(tape, recall.cursor, e.key === "ArrowUp" ? "older" : "newer");
      const draft = recall.cursor === -1 ? input : recall.draft;
      setRecall({ cursor, draft });
      const text = cursor === -1 ? draft : (tape[cursor]?.expression ?? draft);
      setEntry((s) => ({ ...s, input: text, justEvaluated: false }));
    }
  };

  const hasFraction = lastResult !== null && lastResult.fraction !== null && lastResult.fraction !== "";

  return (
    <Screen
      title="Standart & Bilimsel Hesap Makinesi"
      subtitle="Fiziksel sabitler, rasyonel kesir (a/b) motoru, hiperbolik/kombinatorik fonksiyonlar ve kalıcı hafıza."
      layout="split"
    >
      <div className="calc">
        <Panel ariaLabel="Hesap makinesi" className="calc__main">
          <div className="calc-display">
            <div className="calc-display__top">
              <Button variant="ghost" className="calc-display__angle" onClick={cycleAngle} title="Açı birimini değiştir">
                AÇI: {ANGLE_SHORT[angle]}
              </Button>
              <p className="calc-display__echo mono">
                {echo ? <span className="visually-hidden">Son işlem: </span> : null}
                {echo}
              </p>
              <IconButton label="Kopyala" icon={copied ? "check" : "copy"} onClick={() => void copyShown()} />
            </div>
            <output
              className={failure && !busy ? "calc-display__value calc-display__value--error" : "calc-display__value mono"}
              aria-live="polite"
              aria-label="Sonuç"
              data-testid="calc-display"
            >
              {busy ? "..." : (failure ?? shown)}
            </output>
            {failure && spot && !busy ? <ErrorSpotLine mark={spot} /> : null}
            <div className="calc-display__status">
              <span className="calc-stat mono">M = {memoryText(memory)}</span>
              <span className="calc-stat mono">Ans = {ans ?? "—"}</span>
              <span className="calc-stat mono">PreAns = {preAns ?? "—"}</span>
            </div>
          </div>

          <div className="calc-forms">
            <SegmentedControl label="Gösterim biçimi" options={DISPLAY_FORMS} value={form} onChange={setForm} />
            {lastResult ? (
              <div className="calc-forms__extra">
                {hasFraction ? (
                  <Button
                    variant="secondary"
                    className="mono"
                    onClick={() => setForm((f) => (f === "fraction" ? "decimal" : "fraction"))}
                    title="Kesir ve ondalık gösterim arasında geç"
                  >
                    S⇔D: {lastResult.fraction}
                  </Button>
                ) : null}
                <span className="calc-forms__sci mono">
                  SCI: {lastResult.scientific} | ENG: {lastResult.engineering}
                </span>
              </div>
            ) : null}
          </div>

          <div className="calc-input">
            <label htmlFor="calc-input" className="visually-hidden">
              İfade
            </label>
            <input
              id="calc-input"
              ref={inputRef}
              className="input calc-input__field mono"
              value={input}
              autoFocus
              autoComplete="off"
              spellCheck={false}
              placeholder="0 veya ifade yazın (ör: sin(30) + ncr(10,3) + log(8,2))..."
              onChange={(e) => {
                setEntry((s) => ({ ...s, input: e.target.value, justEvaluated: false }));
                setRecall({ cursor: -1, draft: "" });
              }}
              onKeyDown={onInputKeyDown}
            />
            <Button variant="primary" size="lg" onClick={() => void evaluate()} busy={busy} busyLabel="..." aria-label="= Hesapla">
              =
            </Button>
            <Button variant="ghost" size="lg" onClick={clearAll}>
              Temizle (C)
            </Button>
          </div>

          {input.includes("x") ? (
            <Toolbar label="Başka modüle aktar">
              <Button icon="graph" onClick={() => navigateToGraph([input])}>
                Grafikte Çiz
              </Button>
              <Button icon="derivative" onClick={() => navigateToDerivative(input, 1)}>
                Türevini Al
              </Button>
            </Toolbar>
          ) : null}

          <div className="calc-rows">
            <Toolbar label="Sabitler">
              <span className="calc-rows__label">Sabitler:</span>
              {CONSTANTS.map((c) => (
                <button key={c.token} type="button" className="chip-key mono" title={c.tooltip} aria-label={`${c.label} ${c.tooltip}`} onClick={() => press(c.token)}>
                  {c.label}
                </button>
              ))}
            </Toolbar>
            <Toolbar label="Hafıza">
              <span className="calc-rows__label">Hafıza:</span>
              <button type="button" className="chip-key" onClick={() => memoryOp("MC")} title="Hafızayı temizle">MC</button>
              <button type="button" className="chip-key" onClick={() => press(memoryText(memory))} title="Hafızadaki değeri ekle">MR</button>
              <button type="button" className="chip-key" onClick={() => memoryOp("M+")} title="Hafızaya ekle">M+</button>
              <button type="button" className="chip-key" onClick={() => memoryOp("M-")} title="Hafızadan çıkar">M-</button>
              <button type="button" className="chip-key" onClick={() => memoryOp("MS")} title="Hafızaya kaydet">MS</button>
              <span className="calc-rows__sep" aria-hidden="true" />
              <button type="button" className="chip-key" onClick={() => press("ans")} title="Son cevap">Ans</button>
              <button type="button" className="chip-key" onClick={() => press("preans")} title="Bir önceki cevap">PreAns</button>
            </Toolbar>
          </div>

          <div className="keypad" role="group" aria-label="Tuş takımı">
            {KEYPAD.map((key) => (
              <button
                key={key.label}
                type="button"
                className={`key key--${key.kind}`}
                aria-label={key.name ? `${key.label} ${key.name}` : undefined}
                title={key.name ?? key.text}
                onClick={() => onKey(key)}
              >
                {key.label}
              </button>
            ))}
          </div>
        </Panel>

        <Tape entries={tape} onRestore={restore} onClear={() => setTape([])} />
      </div>
    </Screen>
  );
}


import { useState } from "react";
import {
  Button,
  DataTable,
  Field,
  IconButton,
  KeyValueList,
  LabSplit,
  MatrixGrid,
  NumberInput,
  Panel,
  ResultCard,
  Screen,
  Select,
  Tag,
  TextInput,
} from "../../components";
import { invoke } from "../../lib/invoke";
import { evaluateValues } from "../../lib/evaluateValues";
import { resolveNumbers } from "../../lib/fieldValues";
import { FormStop } from "../../lib/formStop";
import { useRunner } from "../../lib/useRunner";
import { useAppStore } from "../../store/appStore";
import { MAX_EQUATIONS, SYSTEM_DEFAULTS, checkSystem, nextUnknown, outcomeTitle, type EquationRow } from "./systemLogic";
import type { CommandResult } from "../../api/commands";
import { formatNumber as num } from "../../lib/format";

type SystemResult = CommandResult<"solve_equation_system">;

const METHODS = [
  { value: "gauss_jordan", label: "Gauss-Jordan Eliminasyonu" },
  { value: "lu", label: "LU Ayrışımı" },
  { value: "inverse", label: "Ters Matris (A⁻¹·b)" },
  { value: "qr", label: "QR Ayrışımı" },
  { value: "cholesky", label: "Cholesky" },
  { value: "jacobi", label: "Jacobi İterasyonu" },
  { value: "gauss_seidel", label: "Gauss-Seidel İterasyonu" },
  { value: "newton", label: "Newton-Raphson (Doğrusal Olmayan)" },
];


export function SystemSolverScreen() {
  const { addToast } = useAppStore.getState();
  const [rows, setRows] = useState<EquationRow[]>(SYSTEM_DEFAULTS);
  const [method, setMethod] = useState("gauss_jordan");
  const [tolerance, setTolerance] = useState("1e-8");
  const [maxIterations, setMaxIterations] = useState("80");
  const [result, setResult] = useState<SystemResult | null>(null);

  const update = (i: number, patch: Partial<EquationRow>) => setRows((r) => r.map((row, j) => (j === i ? { ...row, ...patch } : row)));
  const addRow = () => {
    if (rows.length >= MAX_EQUATIONS) {
      addToast("info", "Sınır", "En fazla 6 denklem eklenebilir.");
      return;
    }
    setRows((r) => [...r, { equation: "", variable: nextUnknown(r.map((x) => x.variable)), guess: "0" }]);
  };
  const removeRow = (i: number) => setRows((r) => (r.length > 1 ? r.filter((_, j) => j !== i) : r));

  const { busy, failure, run, atFault } = useRunner<void>({
    failure: "Çözüm Hatası",
    task: async () => {
      const typed = checkSystem(rows, method, tolerance, maxIterations);
      if (!typed.ok) throw new FormStop(typed.title, typed.message);
      const guesses = Object.fromEntries(rows.map((row, i) => [`guess${i}`, { label: `${i + 1}. başlangıç tahmini`, text: row.guess }]));
      const numbers: Record<string, number> = await resolveNumbers<string>({ ...guesses, tolerance: { label: "Tolerans", text: tolerance }, maxIterations: { label: "Maks. İterasyon", text: maxIterations } }, evaluateValues);
      const resolvedRows = rows.map((row, i) => ({ ...row, guess: String(numbers[`guess${i}`]) }));
      const check = checkSystem(resolvedRows, method, String(numbers.tolerance), String(numbers.maxIterations));
      if (!check.ok) throw new FormStop(check.title, check.message);
      const res = await invoke("solve_equation_system", { req: check.req });
      setResult(res);
      return res.converged ? ["Sistem Çözüldü", res.summary] : ["Yakınsama Uyarısı", res.summary, "info"];
    },
  });
  const solve = () => run();

  const names = result?.solutions.map((s) => s.name) ?? [];

  return (
    <Screen title="Denklem Sistemi Çözücü" subtitle="Doğrusal ve doğrusal olmayan denklem sistemleri: doğrudan, iteratif ve Newton-Raphson yöntemleri" layout="stack">
      <LabSplit
        title="Denklemler"
        tag={`${rows.length} / ${MAX_EQUATIONS}`}
        onSubmit={() => void solve()}
        busy={busy}
        submitLabel="Sistemi Çöz"
        busyLabel="Çözülüyor..."
        actions={<Button onClick={addRow}>+ Denklem Ekle</Button>}
        columns={3}
        failure={failure}
        lead={
          <div className="equation-rows" role="group" aria-label="Denklemler">
            {rows.map((row, i) => (
              <div className="equation-rows__row" key={i}>
                <span className="equation-rows__index mono">{i + 1}.</span>
                <TextInput mono aria-label={`${i + 1}. denklem`} placeholder="Örn: 2*x + y = 5" value={row.equation} onChange={(e) => update(i, { equation: e.target.value })} />
                <TextInput mono aria-label={`${i + 1}. değişken`} value={row.variable} onChange={(e) => update(i, { variable: e.target.value })} />
                <NumberInput aria-label={`${i + 1}. başlangıç tahmini`} value={row.guess} invalid={atFault(`guess${i}`)} onChange={(e) => update(i, { guess: e.target.value })} />
                <IconButton icon="trash" tone="danger" label={`${i + 1}. denklemi kaldır`} disabled={rows.length <= 1} onClick={() => removeRow(i)} />
              </div>
            ))}
          </div>
        }
        result={
          result ? (
            <div className="result-column">
              <Panel title="Çözüm">
                <ResultCard
                  title={outcomeTitle(result)}
                  summary={result.summary}
                  tone={result.converged ? "success" : "warning"}
                >
                  <KeyValueList items={result.solutions.map((s) => [s.name, num(s.value)] as const)} />
                  <KeyValueList items={[["İterasyon", result.iterations], ...result.residuals.map((r, i) => [`Rezidü ${i + 1}`, r.toExponential(3)] as const)]} />
                </ResultCard>
                {result.extracted_matrix_a ? (
                  <ResultCard
                    title="Katsayı Matrisi [A | b]"
                    actions={
                      result.diagonal_dominant === null ? null : (
                        <Tag tone={result.diagonal_dominant ? "success" : "warning"}>{result.diagonal_dominant ? "Köşegen Baskın (Diagonally Dominant)" : "Köşegen Baskın Değil"}</Tag>
                      )
                    }
                  >
                    <MatrixGrid
                      data={result.extracted_matrix_a.map((row, i) => [...row, result.extracted_vector_b?.[i] ?? 0])}
                      colNames={[...names, "b"]}
                    />
                  </ResultCard>
                ) : null}
              </Panel>
              <Panel title="İterasyon Geçmişi">
                <DataTable
                  columns={[
                    { key: "iteration", header: "k", align: "end", mono: true },
                    ...names.map((n, j) => ({ key: `v${j}`, header: n, align: "end" as const, mono: true, render: (s: SystemResult["steps"][number]) => num(s.values[j] ?? NaN) })),
                    { key: "error_norm", header: "‖Δx‖∞", align: "end", mono: true, render: (s: SystemResult["steps"][number]) => s.error_norm.toExponential(3) },
                  ]}
                  rows={result.steps}
                  maxHeight={280}
                />
              </Panel>
            </div>
          ) : null
        }
      >
        <Field label="Yöntem" wide>{(id) => <Select id={id} options={METHODS} value={method} onChange={(e) => setMethod(e.target.value)} />}</Field>
        <Field label="Tolerans">{(id) => <NumberInput id={id} value={tolerance} invalid={atFault("tolerance")} onChange={(e) => setTolerance(e.target.value)} />}</Field>
        <Field label="Maks. İterasyon">{(id) => <NumberInput id={id} value={maxIterations} invalid={atFault("maxIterations")} onChange={(e) => setMaxIterations(e.target.value)} />}</Field>
      </LabSplit>
    </Screen>
  );
}

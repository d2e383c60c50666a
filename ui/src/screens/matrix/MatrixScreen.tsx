import { useState, type ReactNode } from "react";
import {
  ProgressBar,
  Button,
  CopyButton,
  Field,
  FormGrid,
  KeyValueList,
  LatexView,
  MatrixGrid,
  NumberInput,
  Panel,
  ResultCard,
  Screen,
  Select,
  TextInput,
  Toolbar, ResultArea
} from "../../components";
import { invoke } from "../../lib/invoke";
import { evaluateValues } from "../../lib/evaluateValues";
import { resolveNumbers, type NumberEntry } from "../../lib/fieldValues";
import { plainMath } from "../../lib/mathText";
import { useRunner } from "../../lib/useRunner";
import { useAppStore } from "../../store/appStore";
import { parseNumberList } from "../derivative/derivativeLogic";
import { MatrixEditor, badCellOf, cellKey, cellsOf, matrixFromCells } from "./MatrixEditor";
import {
  DEFAULT_A,
  DEFAULT_B,
  DEFAULT_B_VECTOR,
  OPERATIONS,
  complexPairNote,
  eigenvalueText,
  PRESET_LABELS,
  matrixOf,
  needsB,
  operationArgs,
  parseMatrixText,
  preset,
  residualLine,
  toBmatrix,
  toTsv,
  type Matrix2D,
  type MatrixOp,
  type Preset,
} from "./matrixLogic";
import type { CommandResult } from "../../api/commands";
import { formatNumber as num } from "../../lib/format";


type OpResult = CommandResult<"matrix_operation">;

type Decomposition = "lu" | "qr" | "cholesky" | "eigen" | "svd";

type Shown =
  | { kind: "op"; res: OpResult }
  | { kind: "lu"; res: CommandResult<"matrix_lu"> }
  | { kind: "qr"; res: CommandResult<"matrix_qr"> }
  | { kind: "cholesky"; res: CommandResult<"matrix_cholesky"> }
  | { kind: "eigen"; res: CommandResult<"matrix_eigen"> }
  | { kind: "svd"; res: CommandResult<"matrix_svd"> }
  | { kind: "solve"; res: CommandResult<"matrix_solve_linear"> };

const DECOMPOSITIONS: { value: Decomposition; label: string }[] = [
  { value: "lu", label: "LU" },
  { value: "qr", label: "QR" },
  { value: "cholesky", label: "Cholesky" },
  { value: "eigen", label: "Özdeğer" },
  { value: "svd", label: "SVD" },
];

const yesNo = (b: boolean) => (b ? "Evet" : "Hayır");

export function MatrixScreen() {
  const { addToast } = useAppStore.getState();
  const [aCells, setACells] = useState(cellsOf(DEFAULT_A));
  const [bCells, setBCells] = useState(cellsOf(DEFAULT_B));
  const [scalar, setScalar] = useState("2");
  const [bVector, setBVector] = useState(DEFAULT_B_VECTOR.join(", "));
  const [op, setOp] = useState<MatrixOp>("all_props");
  const [shown, setShown] = useState<Shown | null>(null);

  /** The typed cells as numbers (a cell may be an expression; blank counts as 0). */
  const readMatrix = async (cells: string[][], name: string): Promise<Matrix2D> => {
    const entries: Record<string, NumberEntry> = {};
    cells.forEach((row, i) => row.forEach((text, j) => (entries[cellKey(name, i, j)] = { label: `${name}[${i + 1},${j + 1}]`, text: text.trim() === "" ? "0" : text })));
    const values = await resolveNumbers(entries, evaluateValues);
    return matrixOf(cells.map((row, i) => row.map((_, j) => values[cellKey(name, i, j)]!)));
  };


  type Job = { kind: "op" } | { kind: "decomposition"; which: Decomposition } | { kind: "solve" };
  const { busy, failure, run, atFault } = useRunner<Job>({
    failure: (job) => (job.kind === "solve" ? "Çözüm Hatası" : "Matris Hatası"),
    task: async (job) => {
      const a = await readMatrix(aCells, "A");
      if (job.kind === "op") {
        const b = needsB(op) ? await readMatrix(bCells, "B") : matrixOf([[0]]);
        const s = op === "scale" ? (await resolveNumbers({ scalar: { label: "Skaler (s)", text: scalar } }, evaluateValues)).scalar : 0;
        const res = await invoke("matrix_operation", operationArgs(op, a, b, s));
        setShown({ kind: "op", res });
        return ["Matris İşlemi Tamamlandı", plainMath(res.message)];
      }
      if (job.kind === "decomposition") {
        const res = await invoke(`matrix_${job.which}`, { matrix: a });
        setShown({ kind: job.which, res } as Shown);
        return ["Ayrışım Tamamlandı", DECOMPOSITION_TITLES[job.which]];
      }
      const res = await invoke("matrix_solve_linear", { req: { a, b: parseNumberList(bVector) } });
      setShown({ kind: "solve", res });
      return ["Sistem Çözüldü", "Ax = b çözümü bulundu."];
    },
  });
  const runOperation = () => run({ kind: "op" });
  const runDecomposition = (which: Decomposition) => run({ kind: "decomposition", which });
  const runSolve = () => run({ kind: "solve" });
  const badCell = (name: string) => badCellOf(failure?.field, name);

  const pasteA = async () => {
    try {
      const text = await navigator.clipboard.readText();
      const m = parseMatrixText(text);
      if (!m) throw new Error("unreadable");
      setACells(cellsOf(m));
      addToast("success", "Panodan Matris A Yapıştırıldı", `${m.rows}x${m.cols} matris yüklendi.`);
    } catch {
      addToast("error", "Yapıştırma Hatası", "Pano verisi okunamadı.");
    }
  };

  const resultMatrix = shown ? movableMatrix(shown) : null;
  const moveToB = () => {
    if (!resultMatrix) return;
    setBCells(cellsOf(resultMatrix));
    addToast("success", "Sonuç → B Aktarıldı", "Çıktı matrisi B'ye yüklendi.");
  };
  const currentA = () => {
    const read = matrixFromCells(aCells);
    return "matrix" in read ? read.matrix : null;
  };

  return (
    <Screen title="Matris & Ayrışım" subtitle="Matris işlemleri, özellikler, LU / QR / Cholesky / özdeğer / SVD ayrışımları ve Ax = b çözümü" layout="stack">
      <div className="split-row">
      <div className="form-column">
        <Panel title="İşlemler">
          <FormGrid columns={2}>
            <Field label="İşlem">{(id) => <Select id={id} options={OPERATIONS} value={op} onChange={(e) => setOp(e.target.value as MatrixOp)} />}</Field>
            <Field label="Skaler (s)">{(id) => <NumberInput id={id} value={scalar} invalid={atFault("scalar")} onChange={(e) => setScalar(e.target.value)} />}</Field>
          </FormGrid>
          <Toolbar label="İşlem">
            <Button variant="primary" icon="arrowRight" busy={busy} busyLabel="Hesaplanıyor..." onClick={() => void runOperation()}>
              İşlemi Uygula
            </Button>
          </Toolbar>
          <Toolbar label="Ayrışımlar">
            {DECOMPOSITIONS.map((d) => (
              <Button key={d.value} disabled={busy} onClick={() => void runDecomposition(d.value)}>
                {d.label}
              </Button>
            ))}
          </Toolbar>
          <FormGrid columns={1}>
            <Field label="b vektörü (Ax = b)" hint="Virgülle ayrılmış: 1, 2, 3">
              {(id) => <TextInput id={id} mono value={bVector} onChange={(e) => setBVector(e.target.value)} />}
            </Field>
          </FormGrid>
          <Toolbar label="Doğrusal çözüm">
            <Button disabled={busy} onClick={() => void runSolve()}>
              Ax = b Çöz
            </Button>
          </Toolbar>
          {busy ? <ProgressBar label="Hesaplanıyor..." /> : null}
        </Panel>
        <Panel
          title="Matris A"
          actions={
            <>
              <Button variant="ghost" icon="clipboard" onClick={() => void pasteA()}>
                Yapıştır
              </Button>
              <CopyButton text={() => { const a = currentA(); return a && toTsv(a); }}>TSV</CopyButton>
              <CopyButton text={() => { const a = currentA(); return a && toBmatrix(a); }}>bmatrix</CopyButton>
            </>
          }
        >
          <MatrixEditor name="A" cells={aCells} onChange={setACells} badCell={badCell("A")} />
          <Toolbar label="Doldur:">
            <span className="toolbar__label">Doldur:</span>
            {(Object.keys(PRESET_LABELS) as Preset[]).map((p) => (
              <Button
                key={p}
                variant="ghost"
                onClick={() => {
                  const a = currentA() ?? DEFAULT_A;
                  setACells(cellsOf(preset(p, a)));
                }}
              >
                {PRESET_LABELS[p]}
              </Button>
            ))}
          </Toolbar>
        </Panel>
        <Panel title="Matris B">
          <MatrixEditor name="B" cells={bCells} onChange={setBCells} badCell={badCell("B")} />
        </Panel>
      </div>
      <ResultArea className="result-column" failure={failure}>
        {shown ? (
          <Panel
            title="Sonuç"
            actions={
              resultMatrix ? (
                <>
                  <Button variant="ghost" onClick={moveToB}>
                    Sonuç → B
                  </Button>
                  <CopyButton text={toTsv(resultMatrix)}>TSV</CopyButton>
                  <CopyButton text={toBmatrix(resultMatrix)}>bmatrix</CopyButton>
                </>
              ) : null
            }
          >
            <ShownResult shown={shown} />
          </Panel>
        ) : null}
      </ResultArea>
      </div>
    </Screen>
  );
}

const DECOMPOSITION_TITLES: Record<Decomposition, string> = {
  lu: "LU Ayrışımı (P·A = L·U)",
  qr: "QR Ayrışımı (A = Q·R)",
  cholesky: "Cholesky Ayrışımı (A = L·L^T)",
  eigen: "Özdeğerler & Özvektörler (A·v = λ·v)",
  svd: "Tekil Değer Ayrışımı (A = U·Σ·V^T)",
};

/** The matrix a result offers to move into B or copy. */
function movableMatrix(shown: Shown): Matrix2D | null {
  switch (shown.kind) {
    case "op":
      return shown.res.result_matrix;
    case "solve":
      return matrixOf(shown.res.solution.map((v) => [v]));
    default:
      return null;
  }
}

function Block({ label, m }: { label: ReactNode; m: Matrix2D }) {
  return <MatrixGrid caption={label} data={m.data} />;
}

function ShownResult({ shown }: { shown: Shown }) {
  switch (shown.kind) {
    case "op": {
      const { res } = shown;
      const p = res.properties;
      return (
        <ResultCard title="Matris İşlemi" summary={plainMath(res.message)} tone="success">
          {res.scalar_result !== null ? <KeyValueList items={[["Skaler Sonuç", num(res.scalar_result)]]} /> : null}
          {res.result_matrix ? <Block label="Sonuç Matrisi" m={res.result_matrix} /> : null}
          {p ? (
            <>
              <KeyValueList
                items={[
                  ["Boyut", `${p.rows}×${p.cols}`],
                  ["Kare", yesNo(p.is_square)],
                  ["Simetrik", yesNo(p.is_symmetric)],
                  ["Pozitif Tanımlı (SPD)", yesNo(p.is_spd)],
                  ["İz", num(p.trace)],
                  ["Determinant", num(p.determinant)],
                  ["Rank", p.rank],
                  ["‖A‖₁", num(p.norm_1)],
                  ["‖A‖∞", num(p.norm_inf)],
                  ["‖A‖F", num(p.norm_frobenius)],
                  ["‖A‖₂", num(p.norm_2)],
                  ["κ₂(A)", num(p.condition_number)],
                ]}
              />
              {p.inverse ? <Block label="A⁻¹" m={p.inverse} /> : null}
              <LatexView latex={p.latex_bmatrix} copyable />
            </>
          ) : null}
        </ResultCard>
      );
    }
    case "lu":
      return (
        <ResultCard title={DECOMPOSITION_TITLES.lu} tone="success">
          <Block label="L (Alt Üçgensel)" m={shown.res.l} />
          <Block label="U (Üst Üçgensel)" m={shown.res.u} />
          <Block label="P (Permütasyon)" m={shown.res.p} />
          <KeyValueList items={[["Determinant det(A)", num(shown.res.det)]]} />
        </ResultCard>
      );
    case "qr":
      return (
        <ResultCard title={DECOMPOSITION_TITLES.qr} tone="success">
          <Block label="Q (Ortogonal)" m={shown.res.q} />
          <Block label="R (Üst Üçgensel)" m={shown.res.r} />
        </ResultCard>
      );
    case "cholesky":
      return (
        <ResultCard title={DECOMPOSITION_TITLES.cholesky} tone="success">
          <Block label="L (Alt Üçgensel)" m={shown.res.l} />
        </ResultCard>
      );
    case "eigen":
      return (
        <ResultCard title={DECOMPOSITION_TITLES.eigen} tone="success">
          <KeyValueList
            items={shown.res.eigenvalues.map(
              (v, i) => [`λ_${i + 1}`, eigenvalueText(v, shown.res.eigenvalues_imag?.[i])] as const,
            )}
          />
          <Block label="Özvektörler Matrisi V" m={shown.res.eigenvectors} />
          {complexPairNote(shown.res.eigenvalues_imag) ? (
            <p className="result-note">{complexPairNote(shown.res.eigenvalues_imag)}</p>
          ) : null}
        </ResultCard>
      );
    case "svd":
      return (
        <ResultCard title={DECOMPOSITION_TITLES.svd} tone="success">
          <Block label="U" m={shown.res.u} />
          <KeyValueList items={shown.res.singular_values.map((v, i) => [`σ_${i + 1}`, v.toFixed(4)] as const)} />
          <Block label="V^T" m={shown.res.vt} />
        </ResultCard>
      );
    case "solve":
      return (
        <ResultCard title="Ax = b" summary={residualLine(shown.res.residual_norm)} tone="success">
          <Block label="x" m={matrixOf(shown.res.solution.map((v) => [v]))} />
        </ResultCard>
      );
  }
}

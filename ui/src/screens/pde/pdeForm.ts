// The PDE forms: defaults, the checks and clamps before sending, the requests, and one shape
// for every solver's answer so the same views show heat, wave and reaction–diffusion results.
import type { CommandArgs, CommandResult } from "../../api/commands";

export type HeatMethod = "ftcs" | "crank_nicolson" | "upwind";
export type SingleMethod = HeatMethod | "wave";
export type BoundaryType = "dirichlet" | "neumann" | "periodic";

export const SINGLE_METHODS: readonly { value: SingleMethod; label: string }[] = [
  { value: "ftcs", label: "FTCS (Açık Sonlu Farklar, Isı)" },
  { value: "crank_nicolson", label: "Crank-Nicolson (Koşulsuz Kararlı, Isı)" },
  { value: "upwind", label: "Upwind (Adveksiyon / Taşınım)" },
  { value: "wave", label: "Dalga Denklemi (Leapfrog)" },
];

export const BOUNDARY_TYPES: readonly { value: BoundaryType; label: string }[] = [
  { value: "dirichlet", label: "Dirichlet (Sabit Değer)" },
  { value: "neumann", label: "Neumann (Yalıtılmış Uç)" },
  { value: "periodic", label: "Periyodik" },
];

/** The single-PDE form as typed (numbers stay text until sending). */
export interface SingleForm {
  method: SingleMethod;
  profile: string;
  velocity: string;
  /** α for the heat schemes, the advection speed for upwind, c for the wave. */
  coefficient: string;
  length: string;
  tMax: string;
  nx: string;
  nt: string;
  boundary: BoundaryType;
  bcLeft: string;
  bcRight: string;
}

export const SINGLE_DEFAULTS: SingleForm = {
  method: "ftcs",
  profile: "sin(pi*x)",
  velocity: "0",
  coefficient: "1",
  length: "1",
  tMax: "0.2",
  nx: "50",
  nt: "200",
  boundary: "dirichlet",
  bcLeft: "0",
  bcRight: "0",
};

export interface SingleTemplate {
  label: string;
  form: SingleForm;
}

export const SINGLE_TEMPLATES: readonly SingleTemplate[] = [
  { label: "Isı Yayılımı [sin(πx)]", form: SINGLE_DEFAULTS },
  { label: "Titreşen Dalga [c=2, sin(πx)]", form: { ...SINGLE_DEFAULTS, method: "wave", coefficient: "2", tMax: "1", nt: "400" } },
  {
    label: "Taşınım Dalgası [Advection]",
    form: { ...SINGLE_DEFAULTS, method: "upwind", profile: "exp(-100*(x-0.3)^2)", tMax: "0.4", nx: "120", nt: "400", boundary: "periodic" },
  },
];

/** The reaction–diffusion form as typed. */
export interface SystemForm {
  exprF: string;
  exprG: string;
  initU: string;
  initV: string;
  du: string;
  dv: string;
  boundary: BoundaryType;
  length: string;
  tMax: string;
  nx: string;
  nt: string;
}

export const SYSTEM_DEFAULTS: SystemForm = {
  exprF: "-u*v^2 + 0.03*(1 - u)",
  exprG: "u*v^2 - (0.03 + 0.062)*v",
  initU: "1 - exp(-120*(x-0.5)^2)",
  initV: "exp(-120*(x-0.5)^2)",
  du: "2e-5",
  dv: "1e-5",
  boundary: "neumann",
  length: "1",
  tMax: "60",
  nx: "50",
  nt: "250",
};

/** The grid sizes each solver actually runs with; the form clamps to them before sending. */
export const SINGLE_NX = { min: 10, max: 250 } as const;
export const SINGLE_NT = { min: 20, max: 20000 } as const;
export const SYSTEM_NX = { min: 15, max: 200 } as const;
export const SYSTEM_NT = { min: 20, max: 10000 } as const;

/**
 * A grid count as sent: rounded and clamped to the solver's range; blank, zero, negative or
 * non-numeric text falls back to the default.
 */
export function gridCount(text: string, fallback: number, bounds: { min: number; max: number }): number {
  const n = text.trim() === "" ? NaN : Number(text);
  if (!Number.isFinite(n) || n <= 0) return fallback;
  return Math.min(bounds.max, Math.max(bounds.min, Math.round(n)));
}

export interface Stop {
  title: string;
  message: string;
}

export type Built<T> = { ok: true; req: T } | { ok: false; stop: Stop };

class FormStop extends Error {
  constructor(readonly stop: Stop) {
    super(stop.message);
  }
}

function expression(text: string, label: string): string {
  const trimmed = text.trim();
  if (trimmed === "") throw new FormStop({ title: "Eksik İfade", message: `${label} boş bırakılamaz.` });
  return trimmed;
}

function number(text: string, label: string): number {
  const n = text.trim() === "" ? NaN : Number(text);
  if (!Number.isFinite(n)) throw new FormStop({ title: "Geçersiz Değer", message: `${label} için geçerli bir sayı girin.` });
  return n;
}

function build<T>(make: () => T): Built<T> {
  try {
    return { ok: true, req: make() };
  } catch (error) {
    if (error instanceof FormStop) return { ok: false, stop: error.stop };
    throw error;
  }
}

export type HeatRequest = CommandArgs<"solve_pde_heat">["req"];

export type WaveRequest = CommandArgs<"solve_pde_wave">["req"];

export type SingleRequest =
  | { command: "solve_pde_heat"; req: HeatRequest }
  | { command: "solve_pde_wave"; req: WaveRequest };

export function coefficientLabel(method: SingleMethod): string {
  if (method === "wave") return "Dalga Hızı c";
  if (method === "upwind") return "Taşınım Hızı a";
  return "Difüzyon Katsayısı α";
}

/** The wave request when the method is "wave", the heat request with that method otherwise. */
export function buildSingleRequest(form: SingleForm): Built<SingleRequest> {
  return build<SingleRequest>(() => {
    const profile = expression(form.profile, "Başlangıç profili u(x,0)");
    const velocity = form.method === "wave" ? expression(form.velocity, "Başlangıç hızı u_t(x,0)") : "";
    const coefficient = number(form.coefficient, coefficientLabel(form.method));
    const length = number(form.length, "Uzunluk L");
    const tMax = number(form.tMax, "Son zaman T");
    const bcLeft = number(form.bcLeft, "Sol sınır değeri");
    const bcRight = number(form.bcRight, "Sağ sınır değeri");
    const nx = gridCount(form.nx, 50, SINGLE_NX);
    const nt = gridCount(form.nt, 200, SINGLE_NT);
    const boundary = { boundary_type: form.boundary, bc_left: bcLeft, bc_right: bcRight };
    if (form.method === "wave") {
      return {
        command: "solve_pde_wave",
        req: { initial_pos: profile, initial_vel: velocity, wave_speed: coefficient, length, t_max: tMax, nx, nt, ...boundary },
      };
    }
    return {
      command: "solve_pde_heat",
      req: { initial_profile: profile, alpha: coefficient, length, nx, t_max: tMax, nt, method: form.method, ...boundary },
    };
  });
}

export type ReactionDiffusionRequest = CommandArgs<"solve_pde_reaction_diffusion">["req"];

export function buildSystemRequest(form: SystemForm): Built<ReactionDiffusionRequest> {
  return build(() => ({
    expr_f: expression(form.exprF, "Reaksiyon terimi F(u,v)"),
    expr_g: expression(form.exprG, "Reaksiyon terimi G(u,v)"),
    init_u: expression(form.initU, "Başlangıç u(x,0)"),
    init_v: expression(form.initV, "Başlangıç v(x,0)"),
    du: number(form.du, "Difüzyon Du"),
    dv: number(form.dv, "Difüzyon Dv"),
    boundary_type: form.boundary,
    length: number(form.length, "Uzunluk L"),
    t_max: number(form.tMax, "Son zaman T"),
    nx: gridCount(form.nx, 50, SYSTEM_NX),
    nt: gridCount(form.nt, 250, SYSTEM_NT),
  }));
}

// Answers of the three solvers.

export type HeatResponse = CommandResult<"solve_pde_heat">;

export type WaveResponse = CommandResult<"solve_pde_wave">;

export type ReactionDiffusionResponse = CommandResult<"solve_pde_reaction_diffusion">;

export interface SolvedField {
  name: string;
  profiles: number[][];
}

/** One shape for every answer: the views never ask which solver ran. */
export interface PdeSolution {
  x: number[];
  times: number[];
  fields: SolvedField[];
  /** r of the heat schemes, the CFL number of upwind and the wave, r_max of reaction–diffusion. */
  r: number;
  substeps: number;
  summary: string;
  unconditionallyStable: boolean;
}

export function fromSingle(answer: HeatResponse | WaveResponse): PdeSolution {
  const r = "r_value" in answer ? answer.r_value : answer.cfl;
  return {
    x: answer.x_coords,
    times: answer.time_snaps,
    fields: [{ name: "u", profiles: answer.profiles }],
    r,
    substeps: answer.substeps_used,
    summary: answer.summary,
    unconditionallyStable: "is_unconditionally_stable" in answer ? answer.is_unconditionally_stable : false,
  };
}

export function fromSystem(answer: ReactionDiffusionResponse): PdeSolution {
  return {
    x: answer.x_coords,
    times: answer.time_snaps,
    fields: [
      { name: "u", profiles: answer.u_profiles },
      { name: "v", profiles: answer.v_profiles },
    ],
    r: answer.cfl,
    substeps: answer.substeps_used,
    summary: answer.summary,
    unconditionallyStable: false,
  };
}

/** The request values the report repeats. */
export interface ReportInput {
  profile: string;
  nx: number;
  length: number;
  nt: number;
  tMax: number;
  /** Further lines after the common ones (the reaction terms, the second initial profile). */
  extra?: readonly string[];
}

export const REPORT_TITLE = "=== 1B KISMİ DİFERANSİYEL DENKLEM (PDE) ÇÖZÜM RAPORU ===";

export function reportText(solution: PdeSolution, input: ReportInput): string {
  const lines = [
    REPORT_TITLE,
    `Özet          : ${solution.summary}`,
    `Başlangıç u(x,0): ${input.profile}`,
    `Uzamsal Izgara: Nx = ${input.nx}, L = ${input.length}`,
    `Zaman Adımları: Nt = ${input.nt}, T = ${input.tMax}, Alt-Adım = ${solution.substeps}x`,
    `CFL / r Değeri: ${solution.r.toFixed(6)}`,
    ...(input.extra ?? []),
  ];
  const last = solution.times.length - 1;
  if (last >= 0) {
    lines.push(`Kayıtlı Zaman Dilimi: ${solution.times.length}`);
    for (const field of solution.fields) {
      const final = field.profiles[last] ?? [];
      const finite = final.filter(Number.isFinite);
      if (finite.length === 0) continue;
      lines.push(
        `Son ${field.name}(x, t = ${solution.times[last]!.toFixed(4)}): min = ${Math.min(...finite).toFixed(6)}, max = ${Math.max(...finite).toFixed(6)}`,
      );
    }
  }
  return lines.join("\n");
}

export function singleReportInput(request: SingleRequest): ReportInput {
  if (request.command === "solve_pde_wave") {
    const r = request.req;
    return { profile: r.initial_pos, nx: r.nx, length: r.length, nt: r.nt, tMax: r.t_max, extra: [`Başlangıç u_t(x,0): ${r.initial_vel}`] };
  }
  const r = request.req;
  return { profile: r.initial_profile, nx: r.nx, length: r.length, nt: r.nt, tMax: r.t_max };
}

export function systemReportInput(r: ReactionDiffusionRequest): ReportInput {
  return {
    profile: r.init_u,
    nx: r.nx,
    length: r.length,
    nt: r.nt,
    tMax: r.t_max,
    extra: [`Başlangıç v(x,0): ${r.init_v}`, `Reaksiyon F(u,v): ${r.expr_f}`, `Reaksiyon G(u,v): ${r.expr_g}`, `Difüzyon: Du = ${r.du}, Dv = ${r.dv}`],
  };
}

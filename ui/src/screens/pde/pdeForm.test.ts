import { describe, expect, it } from "vitest";
import {
  buildSingleRequest,
  buildSystemRequest,
  fromSingle,
  fromSystem,
  gridCount,
  REPORT_TITLE,
  reportText,
  SINGLE_DEFAULTS,
  SINGLE_NT,
  SINGLE_NX,
  SINGLE_TEMPLATES,
  singleReportInput,
  SYSTEM_DEFAULTS,
  SYSTEM_NX,
  type SingleRequest,
} from "./pdeForm";

function sent<T>(built: { ok: true; req: T } | { ok: false }): T {
  if (!built.ok) throw new Error("stopped");
  return built.req;
}

describe("default requests", () => {
  it("heat carries the defaults as the engine expects them", () => {
    expect(sent(buildSingleRequest(SINGLE_DEFAULTS))).toEqual({
      command: "solve_pde_heat",
      req: {
        initial_profile: "sin(pi*x)",
        alpha: 1,
        length: 1,
        nx: 50,
        t_max: 0.2,
        nt: 200,
        method: "ftcs",
        boundary_type: "dirichlet",
        bc_left: 0,
        bc_right: 0,
      },
    });
  });

  it("the wave method sends the wave request with c from the coefficient field", () => {
    expect(sent(buildSingleRequest({ ...SINGLE_DEFAULTS, method: "wave" }))).toEqual({
      command: "solve_pde_wave",
      req: {
        initial_pos: "sin(pi*x)",
        initial_vel: "0",
        wave_speed: 1,
        length: 1,
        t_max: 0.2,
        nx: 50,
        nt: 200,
        boundary_type: "dirichlet",
        bc_left: 0,
        bc_right: 0,
      },
    });
  });

  it("Crank-Nicolson is sent with a keyword the solver recognises", () => {
    const r = sent(buildSingleRequest({ ...SINGLE_DEFAULTS, method: "crank_nicolson" }));
    expect(r.command === "solve_pde_heat" && r.req.method).toBe("crank_nicolson");
  });

  it("reaction–diffusion carries its defaults", () => {
    expect(sent(buildSystemRequest(SYSTEM_DEFAULTS))).toEqual({
      expr_f: "-u*v^2 + 0.03*(1 - u)",
      expr_g: "u*v^2 - (0.03 + 0.062)*v",
      init_u: "1 - exp(-120*(x-0.5)^2)",
      init_v: "exp(-120*(x-0.5)^2)",
      du: 2e-5,
      dv: 1e-5,
      boundary_type: "neumann",
      length: 1,
      t_max: 60,
      nx: 50,
      nt: 250,
    });
  });

  it("every template builds a request", () => {
    const commands = SINGLE_TEMPLATES.map((t) => sent(buildSingleRequest(t.form)).command);
    expect(commands).toEqual(["solve_pde_heat", "solve_pde_wave", "solve_pde_heat"]);
  });
});

describe("grid counts", () => {
  it.each([
    ["50", 50],
    ["3", 10],
    ["99999", 250],
    ["49.6", 50],
    ["0", 7],
    ["-5", 7],
    ["", 7],
    ["abc", 7],
  ])("nx %j is sent as %i", (text, expected) => {
    expect(gridCount(text, 7, SINGLE_NX)).toBe(expected);
  });

  it("each solver has its own range", () => {
    expect(gridCount("300", 50, SYSTEM_NX)).toBe(200);
    expect(gridCount("10", 50, SYSTEM_NX)).toBe(15);
    expect(gridCount("30000", 200, SINGLE_NT)).toBe(20000);
    expect(sent(buildSystemRequest({ ...SYSTEM_DEFAULTS, nt: "50000" })).nt).toBe(10000);
  });
});

describe("stops before sending", () => {
  it.each([
    [{ profile: "  " }, "Eksik İfade", "Başlangıç profili u(x,0) boş bırakılamaz."],
    [{ method: "wave" as const, velocity: "" }, "Eksik İfade", "Başlangıç hızı u_t(x,0) boş bırakılamaz."],
    [{ coefficient: "" }, "Geçersiz Değer", "Difüzyon Katsayısı α için geçerli bir sayı girin."],
    [{ method: "wave" as const, coefficient: "x" }, "Geçersiz Değer", "Dalga Hızı c için geçerli bir sayı girin."],
    [{ tMax: "1e999" }, "Geçersiz Değer", "Son zaman T için geçerli bir sayı girin."],
  ])("single %j stops", (change, title, message) => {
    expect(buildSingleRequest({ ...SINGLE_DEFAULTS, ...change })).toEqual({ ok: false, stop: { title, message } });
  });

  it("a blank velocity does not matter for the heat schemes", () => {
    expect(buildSingleRequest({ ...SINGLE_DEFAULTS, velocity: "" }).ok).toBe(true);
  });

  it("the system stops on a blank reaction term or a non-number coefficient", () => {
    expect(buildSystemRequest({ ...SYSTEM_DEFAULTS, exprG: "" })).toEqual({
      ok: false,
      stop: { title: "Eksik İfade", message: "Reaksiyon terimi G(u,v) boş bırakılamaz." },
    });
    expect(buildSystemRequest({ ...SYSTEM_DEFAULTS, dv: "1e-5x" })).toEqual({
      ok: false,
      stop: { title: "Geçersiz Değer", message: "Difüzyon Dv için geçerli bir sayı girin." },
    });
  });
});

describe("answers and report", () => {
  const heat = {
    x_coords: [0, 0.5, 1],
    time_snaps: [0, 0.1],
    profiles: [
      [0, 1, 0],
      [0, 0.25, 0],
    ],
    r_value: 2.4010000004,
    substeps_used: 6,
    is_unconditionally_stable: false,
    summary: "S",
  };

  it("the wave's cfl stands in for r", () => {
    const wave = { x_coords: [0, 1], time_snaps: [0], profiles: [[0, 0]], cfl: 0.049, substeps_used: 1, summary: "W" };
    expect(fromSingle(wave).r).toBe(0.049);
    expect(fromSingle(heat).r).toBe(2.4010000004);
  });

  it("reaction–diffusion keeps u and v as two fields", () => {
    const s = fromSystem({ x_coords: [0], time_snaps: [0], u_profiles: [[1]], v_profiles: [[2]], cfl: 0.1, substeps_used: 1, summary: "R" });
    expect(s.fields.map((f) => [f.name, f.profiles])).toEqual([
      ["u", [[1]]],
      ["v", [[2]]],
    ]);
  });

  it("begins with the fixed heading and the request's lines", () => {
    const request = sent(buildSingleRequest(SINGLE_DEFAULTS)) as SingleRequest;
    const lines = reportText(fromSingle(heat), singleReportInput(request)).split("\n");
    expect(lines.slice(0, 6)).toEqual([
      REPORT_TITLE,
      "Özet          : S",
      "Başlangıç u(x,0): sin(pi*x)",
      "Uzamsal Izgara: Nx = 50, L = 1",
      "Zaman Adımları: Nt = 200, T = 0.2, Alt-Adım = 6x",
      "CFL / r Değeri: 2.401000",
    ]);
    expect(lines).toContain("Son u(x, t = 0.1000): min = 0.000000, max = 0.250000");
  });
});

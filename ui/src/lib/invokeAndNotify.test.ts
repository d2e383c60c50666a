import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import type { OdeSingleRequest } from "../api/commands";
import { useAppStore } from "../store/appStore";
import { CommandError, invoke } from "./invoke";
import { invokeAndNotify } from "./invokeAndNotify";

vi.mock("./invoke", async (original) => ({ ...(await original<typeof import("./invoke")>()), invoke: vi.fn() }));

/** A stand-in record with only the fields a case looks at. */
const partial = <T,>(value: object) => value as T;

const toasts = () => useAppStore.getState().toasts.map(({ type, title, message }) => ({ type, title, message }));

describe("invokeAndNotify", () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => {
    vi.useRealTimers();
    vi.mocked(invoke).mockReset();
    useAppStore.setState({ toasts: [] });
  });

  it("hands the answer over, then announces the success it names", async () => {
    vi.mocked(invoke).mockResolvedValue(partial({ summary: "y(1) = 2" }));
    const taken: unknown[] = [];
    const ok = await invokeAndNotify("solve_single_ode", { req: partial<OdeSingleRequest>({ a: 1 }) }, "ODE Çözüm Hatası", (answer) => {
      taken.push(answer);
      return ["ODE Çözüldü", answer.summary];
    });
    expect(ok).toBe(true);
    expect(invoke).toHaveBeenCalledWith("solve_single_ode", { req: { a: 1 } });
    expect(taken).toEqual([{ summary: "y(1) = 2" }]);
    expect(toasts()).toEqual([{ type: "success", title: "ODE Çözüldü", message: "y(1) = 2" }]);
  });

  it("shows the engine's text under the failure title when the command or the hand-over fails", async () => {
    vi.mocked(invoke).mockRejectedValueOnce(new CommandError("Geçersiz ifade"));
    const done = vi.fn(() => ["x"] as const);
    expect(await invokeAndNotify("calculate_hessian", partial({}), "Hessian Hatası", done)).toBe(false);
    expect(done).not.toHaveBeenCalled();

    vi.mocked(invoke).mockResolvedValueOnce(partial({}));
    const broken = () => {
      throw new Error("bozuk yanıt");
    };
    expect(await invokeAndNotify("solve_pde_heat", partial({}), "PDE Çözüm Hatası", broken)).toBe(false);
    expect(toasts()).toEqual([
      { type: "error", title: "Hessian Hatası", message: "Geçersiz ifade" },
      { type: "error", title: "PDE Çözüm Hatası", message: "bozuk yanıt" },
    ]);
  });
});

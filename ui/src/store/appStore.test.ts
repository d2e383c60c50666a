import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { ConnectionLostError } from "../lib/invoke";
import { newestFirst, TOAST_LIFETIME_MS, useAppStore, type CalculationRecord } from "./appStore";

const record = (id: number): CalculationRecord => ({ id, category: "Hesap Makinesi", input: `${id}`, summary: `${id} (radian)`, timestamp_ms: id });

describe("interface store", () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => {
    vi.useRealTimers();
    useAppStore.setState({ toasts: [], sharedGraphExpressions: null, sharedDerivativeExpr: null, sharedRootExpr: null, activeTab: "calculator" });
  });

  it("shows history newest first without changing the fetched list", () => {
    const fetched = [record(1), record(2), record(3)];
    expect(newestFirst(fetched).map((r) => r.id)).toEqual([3, 2, 1]);
    expect(fetched.map((r) => r.id)).toEqual([1, 2, 3]);
  });

  it("removes a notification by itself after 4.5 s, or at once when closed", () => {
    const { addToast, removeToast } = useAppStore.getState();
    const first = addToast("info", "A");
    const second = addToast("error", "B", "ayrıntı");
    expect(useAppStore.getState().toasts.map((t) => t.id)).toEqual([first, second]);
    removeToast(second);
    expect(useAppStore.getState().toasts.map((t) => t.id)).toEqual([first]);
    vi.advanceTimersByTime(TOAST_LIFETIME_MS - 1);
    expect(useAppStore.getState().toasts).toHaveLength(1);
    vi.advanceTimersByTime(1);
    expect(useAppStore.getState().toasts).toHaveLength(0);
  });

  it("a lost connection adds no second notification from the failing screen", () => {
    const { notifyFailure } = useAppStore.getState();
    notifyFailure("Hesaplama Hatası", new ConnectionLostError());
    expect(useAppStore.getState().toasts).toHaveLength(0);
    notifyFailure("Hesaplama Hatası", new Error("Sıfıra bölme hatası"));
    expect(useAppStore.getState().toasts[0]).toMatchObject({ type: "error", title: "Hesaplama Hatası", message: "Sıfıra bölme hatası" });
  });

  it("hands expressions over to the receiving screens", () => {
    const s = useAppStore.getState();
    s.navigateToGraph(["x^2", "  ", "sin(x)"]);
    expect(useAppStore.getState()).toMatchObject({ activeTab: "grapher", sharedGraphExpressions: ["x^2", "sin(x)"] });
    s.navigateToDerivative("x^3");
    expect(useAppStore.getState()).toMatchObject({ activeTab: "derivative", sharedDerivativeExpr: { expr: "x^3", x0: 1 } });
    s.navigateToRootFinder("x-1");
    expect(useAppStore.getState()).toMatchObject({ activeTab: "numerical", sharedRootExpr: "x-1" });
    s.clearSharedNavigation();
    expect(useAppStore.getState()).toMatchObject({ sharedGraphExpressions: null, sharedDerivativeExpr: null, sharedRootExpr: null });
  });
});

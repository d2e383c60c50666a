// The interface store: one instance shared by every screen.
import { create } from "zustand";
import { randomId } from "../lib/ids";
import { ConnectionLostError, failureText } from "../lib/invoke";
import { PREF_AUTO_UPDATE, parseBoolPref, readPref, writePref } from "../lib/prefs";
import { NO_PROGRESS, type UpdateProgress } from "../lib/updateProgress";
import type { UpdateSummary } from "../lib/updates";
import type { ScreenId } from "../screens/registry";
import type { CalculationRecord } from "../api/commands";

export type { CalculationRecord };

export type ToastType = "success" | "error" | "info";

export interface Toast {
  id: string;
  type: ToastType;
  title: string;
  message?: string;
  /** What clicking the notification does, if anything. */
  onActivate?: () => void;
}


export interface SharedDerivative {
  expr: string;
  x0: number;
}

export const TOAST_LIFETIME_MS = 4500;

export interface AppStore {
  activeTab: ScreenId;
  isSidebarCollapsed: boolean;
  isLoading: boolean;
  toasts: Toast[];
  historyList: CalculationRecord[];
  isCommandPaletteOpen: boolean;
  sharedGraphExpressions: string[] | null;
  sharedDerivativeExpr: SharedDerivative | null;
  sharedRootExpr: string | null;
  autoUpdateOnStartup: boolean;
  updateInfo: UpdateSummary | null;
  isUpdateModalOpen: boolean;
  isUpdating: boolean;
  updateProgress: UpdateProgress;
  updateError: string | null;
  showUpdateBanner: boolean;

  setActiveTab(id: ScreenId): void;
  toggleSidebar(): void;
  setLoading(loading: boolean): void;
  addToast(type: ToastType, title: string, message?: string, onActivate?: () => void): string;
  removeToast(id: string): void;
  /** The error notification of a failed command; a lost connection is announced only once, elsewhere. */
  notifyFailure(title: string, error: unknown): void;
  setHistoryList(records: CalculationRecord[]): void;
  setCommandPaletteOpen(open: boolean): void;
  toggleCommandPalette(): void;
  navigateToGraph(expressions: string[]): void;
  navigateToDerivative(expr: string, x0?: number): void;
  navigateToRootFinder(expr: string): void;
  clearSharedNavigation(): void;
  setAutoUpdateOnStartup(on: boolean): void;
  setUpdateInfo(info: UpdateSummary | null): void;
  setUpdateModalOpen(open: boolean): void;
  setUpdating(busy: boolean): void;
  setUpdateProgress(progress: UpdateProgress): void;
  setUpdateError(text: string | null): void;
  setShowUpdateBanner(show: boolean): void;
}

/** History as shown: newest first (the command answers oldest first). */
export function newestFirst(records: readonly CalculationRecord[]): CalculationRecord[] {
  return [...records].reverse();
}

export const useAppStore = create<AppStore>()((set, get) => ({
  activeTab: "calculator",
  isSidebarCollapsed: false,
  isLoading: false,
  toasts: [],
  historyList: [],
  isCommandPaletteOpen: false,
  sharedGraphExpressions: null,
  sharedDerivativeExpr: null,
  sharedRootExpr: null,
  autoUpdateOnStartup: parseBoolPref(readPref(PREF_AUTO_UPDATE), true),
  updateInfo: null,
  isUpdateModalOpen: false,
  isUpdating: false,
  updateProgress: NO_PROGRESS,
  updateError: null,
  showUpdateBanner: false,

  setActiveTab: (id) => set({ activeTab: id }),
  toggleSidebar: () => set((s) => ({ isSidebarCollapsed: !s.isSidebarCollapsed })),
  setLoading: (loading) => set({ isLoading: loading }),
  addToast: (type, title, message, onActivate) => {
    const id = randomId();
    const toast: Toast = { id, type, title, ...(message !== undefined ? { message } : {}), ...(onActivate ? { onActivate } : {}) };
    set((s) => ({ toasts: [...s.toasts, toast] }));
    setTimeout(() => get().removeToast(id), TOAST_LIFETIME_MS);
    return id;
  },
  removeToast: (id) => set((s) => ({ toasts: s.toasts.filter((t) => t.id !== id) })),
  notifyFailure: (title, error) => {
    if (error instanceof ConnectionLostError) return;
    get().addToast("error", title, failureText(error));
  },
  setHistoryList: (records) => set({ historyList: records }),
  setCommandPaletteOpen: (open) => set({ isCommandPaletteOpen: open }),
  toggleCommandPalette: () => set((s) => ({ isCommandPaletteOpen: !s.isCommandPaletteOpen })),
  navigateToGraph: (expressions) =>
    set({
      sharedGraphExpressions: expressions.filter((e) => e.trim() !== ""),
      activeTab: "grapher",
    }),
  navigateToDerivative: (expr, x0 = 1) =>
    set({ sharedDerivativeExpr: { expr, x0 }, activeTab: "derivative" }),
  navigateToRootFinder: (expr) => set({ sharedRootExpr: expr, activeTab: "numerical" }),
  clearSharedNavigation: () =>
    set({ sharedGraphExpressions: null, sharedDerivativeExpr: null, sharedRootExpr: null }),
  setAutoUpdateOnStartup: (on) => {
    writePref(PREF_AUTO_UPDATE, on ? "true" : "false");
    set({ autoUpdateOnStartup: on });
  },
  setUpdateInfo: (info) => set({ updateInfo: info }),
  setUpdateModalOpen: (open) => set({ isUpdateModalOpen: open }),
  setUpdating: (busy) => set({ isUpdating: busy }),
  setUpdateProgress: (progress) => set({ updateProgress: progress }),
  setUpdateError: (text) => set({ updateError: text }),
  setShowUpdateBanner: (show) => set({ showUpdateBanner: show }),
}));

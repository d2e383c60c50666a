// Every screen id the main area knows.
export const SCREEN_IDS = [
  "calculator",
  "grapher",
  "combinatorics",
  "numerical",
  "system_solver",
  "derivative",
  "matrix",
  "taylor",
  "taylor_2d",
  "ode_single",
  "ode_system",
  "pde_single",
  "pde_system",
  "differential",
  "history",
  "settings",
] as const;

export type ScreenId = (typeof SCREEN_IDS)[number];

/** Alt+1 ... Alt+9, Alt+0, in digit order 1..9 then 0. */
export const ALT_DIGIT_SCREENS: Record<string, ScreenId> = {
  "1": "calculator",
  "2": "derivative",
  "3": "system_solver",
  "4": "taylor",
  "5": "matrix",
  "6": "differential",
  "7": "numerical",
  "8": "combinatorics",
  "9": "grapher",
  "0": "history",
};

import { expect, it } from "vitest";
import { groupAndFilter } from "./navFilter";
import { SCREENS } from "./registry";

const items = SCREENS.flatMap((s) => (s.nav ? [{ id: s.id, ...s.nav }] : []));

it("a search matching only a category name keeps all of that category's entries", () => {
  const groups = groupAndFilter(items, "  DİFERANSİYEL denk ");
  expect(groups.map((g) => g.category)).toEqual(["DİFERANSİYEL DENKLEMLER"]);
  expect(groups[0]!.items.map((i) => i.id)).toEqual(["ode_single", "ode_system", "pde_single", "pde_system"]);
});

it("keeps matching entries only and hides emptied categories", () => {
  const groups = groupAndFilter(items, "taylor");
  expect(groups.map((g) => [g.category, g.items.map((i) => i.id)])).toEqual([["LİNEER CEBİR & SERİLER", ["taylor", "taylor_2d"]]]);
  expect(groupAndFilter(items, "yok böyle")).toEqual([]);
});

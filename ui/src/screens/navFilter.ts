// The sidebar's search: an entry stays when its label or its category contains the text.
export interface NavItem {
  id: string;
  label: string;
  category: string;
}

export interface NavGroup<T extends NavItem> {
  category: string;
  items: T[];
}

export function groupAndFilter<T extends NavItem>(items: readonly T[], search: string): NavGroup<T>[] {
  const needle = search.trim().toLocaleLowerCase("tr-TR");
  const groups: NavGroup<T>[] = [];
  for (const item of items) {
    const keep =
      needle === "" ||
      item.label.toLocaleLowerCase("tr-TR").includes(needle) ||
      item.category.toLocaleLowerCase("tr-TR").includes(needle);
    if (!keep) continue;
    let group = groups.find((g) => g.category === item.category);
    if (!group) {
      group = { category: item.category, items: [] };
      groups.push(group);
    }
    group.items.push(item);
  }
  return groups;
}

// Which generate_2d_graph requests keep the visible layers evaluated, and what each answer
// gives back. Every visible Cartesian formula layer goes into one request over the view, so
// the engine analyses each curve and intersects every pair; a polar or restricted layer also
// gets a request of its own for its samples.
import type { Params, Sample, View } from "./graphMath";
import { layerRequest, layerTitle, type Graph2DRequest, type Graph2DResponse, type Layer } from "./layers";

/** Key of the request shared by the Cartesian layers. */
export const VIEW_GROUP = "view";

export const INTERSECTION = "Kesişim";

/** A point the engine found, tied to its layer (and, for an intersection, the other layer). */
export interface Mark {
  x: number;
  y: number;
  type: string;
  layerId: string;
  /** The earlier layer of an intersection; null for a curve's own points. */
  otherId: string | null;
}

/**
 * The same point after a re-evaluation: the analysis of a moved view finds it again only to
 * within its bisection tolerance.
 */
export function sameMark(a: Mark, b: Mark): boolean {
  return a.type === b.type && a.layerId === b.layerId && a.otherId === b.otherId && Math.abs(a.x - b.x) < 1e-3 && Math.abs(a.y - b.y) < 1e-3;
}

export interface EvaluationGroup {
  key: string;
  /** Layers in request order: `expressions[i]` belongs to `members[i]`. */
  members: Layer[];
  request: Graph2DRequest;
  /** Layers whose samples, asymptotes and own points this request supplies. */
  supplies: Set<string>;
}

export interface GroupAnswer {
  points: Record<string, Sample[]>;
  asymptotes: Record<string, number[]>;
  marks: Mark[];
}

const isFormula = (l: Layer) => l.visible && l.source.kind === "formula";

export function evaluationGroups(layers: readonly Layer[], view: View, params: Params): EvaluationGroup[] {
  const formulas = layers.filter(isFormula);
  const cartesian = formulas.filter((l) => !l.isPolar);
  const groups: EvaluationGroup[] = [];
  const free = cartesian.filter((l) => !l.isRestricted);
  // A lone restricted layer has nothing to intersect: its own request is enough.
  if (free.length > 0 || cartesian.length > 1) {
    const single = cartesian.map((l) => layerRequest(l, view, params));
    groups.push({
      key: VIEW_GROUP,
      members: cartesian,
      request: { ...single[0]!, x_min: view.xMin, x_max: view.xMax, expressions: single.map((r) => r.expressions[0]!) },
      supplies: new Set(free.map((l) => l.id)),
    });
  }
  for (const l of formulas) {
    if (!l.isPolar && !l.isRestricted) continue;
    groups.push({ key: l.id, members: [l], request: layerRequest(l, view, params), supplies: new Set([l.id]) });
  }
  return groups;
}

const within = (l: Layer, x: number) => !l.isRestricted || (x >= l.minX && x <= l.maxX);

/** The samples, asymptotes and marks an answer gives its group's layers. */
export function readGroupAnswer(group: EvaluationGroup, response: Graph2DResponse): GroupAnswer {
  const answer: GroupAnswer = { points: {}, asymptotes: {}, marks: [] };
  group.members.forEach((layer, i) => {
    if (!group.supplies.has(layer.id)) return;
    const curve = response.curves[i];
    answer.points[layer.id] = (curve?.points ?? []).map(([x, y]) => [x ?? 0, y] as const);
    answer.asymptotes[layer.id] = curve?.asymptotes ?? [];
  });
  for (const p of response.critical_points) {
    const layer = group.members[p.curve_index];
    if (!layer) continue;
    if (p.point_type !== INTERSECTION) {
      if (group.supplies.has(layer.id)) answer.marks.push({ x: p.x, y: p.y, type: p.point_type, layerId: layer.id, otherId: null });
      continue;
    }
    const other = group.members[p.other_index ?? -1];
    if (!other || !within(layer, p.x) || !within(other, p.x)) continue;
    answer.marks.push({ x: p.x, y: p.y, type: INTERSECTION, layerId: layer.id, otherId: other.id });
  }
  return answer;
}

/** An answer for a failed request: the group's layers drawn empty, no marks. */
export function emptyAnswer(group: EvaluationGroup): GroupAnswer {
  const answer: GroupAnswer = { points: {}, asymptotes: {}, marks: [] };
  for (const id of group.supplies) {
    answer.points[id] = [];
    answer.asymptotes[id] = [];
  }
  return answer;
}

/** The marks of the current answers whose layers (both, for an intersection) are visible, in layer order. */
export function visibleMarks(answers: Record<string, GroupAnswer>, layers: readonly Layer[]): Mark[] {
  const order = new Map(layers.filter((l) => l.visible).map((l, i) => [l.id, i]));
  const all = Object.values(answers).flatMap((a) => a.marks);
  const shown = all.filter((m) => order.has(m.layerId) && (m.otherId === null || order.has(m.otherId)));
  return shown.sort((a, b) => Number(a.otherId !== null) - Number(b.otherId !== null) || order.get(a.layerId)! - order.get(b.layerId)! || a.x - b.x);
}

/** Asymptotes of the visible layers, for drawing. */
export function visibleAsymptotes(answers: Record<string, GroupAnswer>, layers: readonly Layer[]): Array<{ layerId: string; x: number }> {
  const out: Array<{ layerId: string; x: number }> = [];
  for (const l of layers) {
    if (!l.visible) continue;
    for (const a of Object.values(answers)) for (const x of a.asymptotes[l.id] ?? []) out.push({ layerId: l.id, x });
  }
  return out;
}

export interface PointGroup {
  key: string;
  /** "y = f(x)" for a curve's own points, "f ∩ g" for the intersections of a pair. */
  title: string;
  /** Palette slots of the curve, or of both curves of a pair. */
  colours: number[];
  marks: Mark[];
}

/** The marks grouped for the points list: each curve's own points, then each pair's intersections. */
export function pointGroups(marks: readonly Mark[], layers: readonly Layer[]): PointGroup[] {
  const byId = new Map(layers.map((l) => [l.id, l]));
  const groups = new Map<string, PointGroup>();
  for (const mark of marks) {
    const layer = byId.get(mark.layerId);
    const other = mark.otherId === null ? undefined : byId.get(mark.otherId);
    if (!layer || (mark.otherId !== null && !other)) continue;
    const key = other ? `${other.id}∩${layer.id}` : layer.id;
    let group = groups.get(key);
    if (!group) {
      group = other
        ? { key, title: `${other.expression} ∩ ${layer.expression}`, colours: [other.color, layer.color], marks: [] }
        : { key, title: layerTitle(layer), colours: [layer.color], marks: [] };
      groups.set(key, group);
    }
    group.marks.push(mark);
  }
  return [...groups.values()];
}

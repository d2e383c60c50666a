// Keeps the formula layers evaluated for the current view and parameters through
// generate_2d_graph: one request per evaluation group in flight, the newest view wins, and a
// request identical to the last one sent for a group is not sent again.
import { useEffect, useRef, useState, type Dispatch, type SetStateAction } from "react";
import { invoke } from "../../lib/invoke";
import { logWarn } from "../../lib/log";
import { emptyAnswer, evaluationGroups, readGroupAnswer, type EvaluationGroup, type GroupAnswer } from "./evaluation";
import type { Params, View } from "./graphMath";
import { createLatestQueue } from "./latestQueue";
import { refreshDerived, type Graph2DRequest, type Graph2DResponse, type Layer } from "./layers";

export type AnswersByGroup = Record<string, GroupAnswer>;

export function evaluateLayer(req: Graph2DRequest): Promise<Graph2DResponse> {
  return invoke("generate_2d_graph", { req });
}

/** The layers with the samples an answer supplies, and their derived layers following them. */
function withPoints(layers: readonly Layer[], answer: GroupAnswer): Layer[] {
  let next = layers.map((l) => (answer.points[l.id] ? { ...l, points: answer.points[l.id]! } : l));
  for (const id of Object.keys(answer.points)) next = refreshDerived(next, id);
  return next;
}

export function useLayerEvaluation(layers: readonly Layer[], view: View, params: Params, setLayers: Dispatch<SetStateAction<Layer[]>>) {
  const queue = useRef(createLatestQueue<string>()).current;
  const lastSent = useRef(new Map<string, string>());
  const [answers, setAnswers] = useState<AnswersByGroup>({});

  useEffect(() => {
    const groups = evaluationGroups(layers, view, params);
    const live = new Set(groups.map((g) => g.key));
    for (const key of [...lastSent.current.keys()]) {
      if (!live.has(key)) {
        queue.cancel(key);
        lastSent.current.delete(key);
      }
    }
    setAnswers((all) => {
      const stale = Object.keys(all).filter((key) => !live.has(key));
      if (stale.length === 0) return all;
      const kept = { ...all };
      for (const key of stale) delete kept[key];
      return kept;
    });
    for (const group of groups) {
      // Membership is part of the key: a layer joining or leaving the group re-sends it.
      const key = JSON.stringify([group.request, [...group.supplies]]);
      if (lastSent.current.get(group.key) === key) continue;
      lastSent.current.set(group.key, key);
      const apply = (answer: GroupAnswer) => {
        setLayers((all) => withPoints(all, answer));
        setAnswers((all) => ({ ...all, [group.key]: answer }));
      };
      queue.submit(
        group.key,
        () => evaluateLayer(group.request),
        (response) => apply(readGroupAnswer(group as EvaluationGroup, response)),
        (error) => {
          logWarn("Curve eval error:", error);
          apply(emptyAnswer(group));
        },
      );
    }
  }, [layers, view, params, queue, setLayers]);

  const clear = () => {
    for (const key of lastSent.current.keys()) queue.cancel(key);
    lastSent.current.clear();
    setAnswers({});
  };

  return { answers, clear };
}

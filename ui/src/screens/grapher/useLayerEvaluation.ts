// Keeps the formula layers evaluated for the current view and parameters through
// generate_2d_graph: one request per layer in flight, the newest view wins, and a request
// identical to the last one sent for a layer is not sent again.
import { useEffect, useRef, type Dispatch, type SetStateAction } from "react";
import { invoke } from "../../lib/invoke";
import { logWarn } from "../../lib/log";
import type { Params, View } from "./graphMath";
import { createLatestQueue } from "./latestQueue";
import { layerRequest, readAnswer, refreshDerived, type CriticalPoint, type Graph2DRequest, type Graph2DResponse, type Layer } from "./layers";

export interface LayerMarks {
  criticalPoints: CriticalPoint[];
  asymptotes: number[];
}

export type MarksById = Record<string, LayerMarks>;

export function evaluateLayer(req: Graph2DRequest): Promise<Graph2DResponse> {
  return invoke("generate_2d_graph", { req });
}

export function useLayerEvaluation(
  layers: readonly Layer[],
  view: View,
  params: Params,
  setLayers: Dispatch<SetStateAction<Layer[]>>,
  setMarks: Dispatch<SetStateAction<MarksById>>,
) {
  const queue = useRef(createLatestQueue<string>()).current;
  const lastSent = useRef(new Map<string, string>());

  /** Records a request as already answered (the caller evaluated it itself). */
  const markSent = (id: string, req: Graph2DRequest) => lastSent.current.set(id, JSON.stringify(req));

  useEffect(() => {
    const live = new Set(layers.map((l) => l.id));
    for (const id of [...lastSent.current.keys()]) {
      if (!live.has(id)) {
        queue.cancel(id);
        lastSent.current.delete(id);
      }
    }
    for (const layer of layers) {
      if (!layer.visible || layer.source.kind !== "formula") continue;
      const req = layerRequest(layer, view, params);
      const key = JSON.stringify(req);
      if (lastSent.current.get(layer.id) === key) continue;
      lastSent.current.set(layer.id, key);
      const apply = (points: Layer["points"], marks: LayerMarks) => {
        setLayers((all) => {
          if (!all.some((l) => l.id === layer.id)) return all;
          return refreshDerived(
            all.map((l) => (l.id === layer.id ? { ...l, points } : l)),
            layer.id,
          );
        });
        setMarks((m) => ({ ...m, [layer.id]: marks }));
      };
      queue.submit(
        layer.id,
        () => evaluateLayer(req),
        (response) => {
          const answer = readAnswer(response);
          apply(answer.points, { criticalPoints: answer.criticalPoints, asymptotes: answer.asymptotes });
        },
        (error) => {
          logWarn("Curve eval error:", error);
          apply([], { criticalPoints: [], asymptotes: [] });
        },
      );
    }
  }, [layers, view, params, queue, setLayers, setMarks]);

  return { markSent, cancel: (id: string) => queue.cancel(id) };
}

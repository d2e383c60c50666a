import { describe, expect, it } from "vitest";
import { DEFAULT_A, complexPairNote, eigenvalueText, exponentText, matrixOf, operationArgs, parseMatrixText, preset, residualLine, toBmatrix, toTsv } from "./matrixLogic";

const twoByThree = matrixOf([
  [1, 2, 3],
  [4, 5, 6],
]);

describe("fill presets", () => {
  it("identity and zeros keep the current size; tridiagonal is square of the row count", () => {
    expect(preset("identity", twoByThree).data).toEqual([
      [1, 0],
      [0, 1],
    ]);
    expect(preset("zero", twoByThree)).toEqual({ rows: 2, cols: 3, data: [[0, 0, 0], [0, 0, 0]] });
    expect(preset("tridiagonal", matrixOf([[0], [0], [0], [0]])).data).toEqual([
      [2, -1, 0, 0],
      [-1, 2, -1, 0],
      [0, -1, 2, -1],
      [0, 0, -1, 2],
    ]);
  });

  it("SPD and orthogonal are fixed 3×3 matrices", () => {
    expect(preset("spd", twoByThree)).toEqual(DEFAULT_A);
    const q = preset("orthogonal", twoByThree);
    expect(q.data).toEqual([
      [0.707107, -0.707107, 0],
      [0.707107, 0.707107, 0],
      [0, 0, 1],
    ]);
  });

  it("random values lie in [-9, 9) with one decimal", () => {
    const draws = [0, 0.5, 0.99999, 0.123456, 0.7777, 0.25];
    let i = 0;
    const m = preset("random", twoByThree, () => draws[i++]!);
    expect(m.data).toEqual([
      [-9, 0, 9],
      [-6.8, 5, -4.5],
    ]);
    const seen = preset("random", matrixOf(Array.from({ length: 10 }, () => Array<number>(10).fill(0)))).data.flat();
    for (const v of seen) {
      expect(v).toBeGreaterThanOrEqual(-9);
      expect(v).toBeLessThanOrEqual(9);
      expect(Math.round(v * 10) / 10).toBe(v);
    }
  });
});

describe("clipboard texts", () => {
  it("copies rows as tab-separated lines and as a bmatrix", () => {
    expect(toTsv(twoByThree)).toBe("1\t2\t3\n4\t5\t6");
    expect(toBmatrix(twoByThree)).toBe("\\begin{bmatrix}\n1 & 2 & 3 \\\\\n4 & 5 & 6\n\\end{bmatrix}");
  });

  it("reads back what it copies, and hand-typed rows", () => {
    expect(parseMatrixText(toTsv(twoByThree))).toEqual(twoByThree);
    expect(parseMatrixText("1 2\r\n3,4\n\n")).toEqual(matrixOf([[1, 2], [3, 4]]));
    expect(parseMatrixText("1\t-2.5e1\n3\t4")?.data).toEqual([[1, -25], [3, 4]]);
  });

  it.each([[""], ["1\t2\n3"], ["1\tx\n3\t4"], ["1\t\t2"]])("refuses %j", (text) => {
    expect(parseMatrixText(text)).toBeNull();
  });
});

describe("operation requests", () => {
  const b = matrixOf([[9]]);
  it.each([
    ["add", true, false],
    ["solve_atx_b", true, false],
    ["scale", false, true],
    ["determinant", false, false],
    ["all_props", false, false],
  ] as const)("%s sends B: %s, scalar: %s", (op, withB, withScalar) => {
    const { req } = operationArgs(op, twoByThree, b, 2);
    expect("matrix_b" in req).toBe(withB);
    expect("scalar" in req).toBe(withScalar);
  });
});

describe("residual line", () => {
  it.each([
    [1.23456e-15, "1.2346e-15"],
    [0, "0.0000e0"],
    [12345, "1.2345e4"],
  ])("%d reads %s", (value, text) => {
    expect(exponentText(value, 4)).toBe(text);
  });
  it("names the residual norm", () => {
    expect(residualLine(2e-16)).toBe("Doğrusal Sistem Çözüldü. Rezidü Normu ||Ax-b||: 2.0000e-16");
  });
});

describe("complex eigenvalues", () => {
  it("shows a pair as a ± bi and a real eigenvalue plainly", () => {
    expect(eigenvalueText(0.5, 1.25)).toBe("0.5000 + 1.2500i");
    expect(eigenvalueText(0.5, -1.25)).toBe("0.5000 - 1.2500i");
    expect(eigenvalueText(-2, 0)).toBe("-2.0000");
    expect(eigenvalueText(3, undefined)).toBe("3.0000");
  });

  it("names the columns of each pair's eigenvector, and nothing when all are real", () => {
    expect(complexPairNote([0, 1, -1, 0])).toBe("Karmaşık eşlenik çiftler — λ_2, λ_3: v = V[:, 2] ± i·V[:, 3]");
    expect(complexPairNote([0, 0])).toBeNull();
    expect(complexPairNote(undefined)).toBeNull();
  });
});

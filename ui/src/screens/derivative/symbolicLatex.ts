/**
 * The engine's symbolic derivative text (sums with " + " and " - ", products with "·",
 * quotients as "(a) / (b)", powers with "^", calls, unevaluated derivatives written
 * d/dx[...]) turned into LaTeX for the typeset view. A text it cannot read is shown as it
 * is, inside \text{...}, so the view never shows something other than the engine's answer.
 */

type Node =
  | { kind: "num"; text: string }
  | { kind: "var"; name: string }
  | { kind: "group"; inner: Node }
  | { kind: "call"; name: string; args: Node[]; bracket: boolean }
  | { kind: "neg"; operand: Node }
  | { kind: "bin"; op: "+" | "-" | "·" | "/" | "^" | "mod"; left: Node; right: Node };

const FUNCTIONS: Record<string, string> = {
  sin: "\\sin",
  cos: "\\cos",
  tan: "\\tan",
  cot: "\\cot",
  sec: "\\sec",
  csc: "\\csc",
  sinh: "\\sinh",
  cosh: "\\cosh",
  tanh: "\\tanh",
  exp: "\\exp",
  ln: "\\ln",
  log: "\\log",
  log10: "\\log_{10}",
  log2: "\\log_{2}",
  asin: "\\arcsin",
  arcsin: "\\arcsin",
  acos: "\\arccos",
  arccos: "\\arccos",
  atan: "\\arctan",
  arctan: "\\arctan",
};

const TOKEN = /\s*(d\/d[^\s[]+\[|[0-9]+(?:\.[0-9]+)?|[A-Za-z_\u00C0-\u024F\u0370-\u03FF][A-Za-z0-9_\u00C0-\u024F\u0370-\u03FF]*|·|\/|\^|\+|-|\(|\)|\[|\]|,)/y;

function tokenize(text: string): string[] | null {
  const tokens: string[] = [];
  TOKEN.lastIndex = 0;
  while (TOKEN.lastIndex < text.length) {
    if (/^\s*$/.test(text.slice(TOKEN.lastIndex))) break;
    const m = TOKEN.exec(text);
    if (!m) return null;
    tokens.push(m[1]!);
  }
  return tokens;
}

class Reader {
  private at = 0;
  constructor(private readonly tokens: string[]) {}
  peek(): string | undefined {
    return this.tokens[this.at];
  }
  take(): string | undefined {
    return this.tokens[this.at++];
  }
  expect(token: string): void {
    if (this.take() !== token) throw new Error(`expected ${token}`);
  }
  done(): boolean {
    return this.at >= this.tokens.length;
  }

  sum(): Node {
    let left = this.product();
    for (let t = this.peek(); t === "+" || t === "-"; t = this.peek()) {
      this.take();
      left = { kind: "bin", op: t, left, right: this.product() };
    }
    return left;
  }

  // A leading minus negates the whole product after it: the engine writes -(a·b) as -a·b.
  product(): Node {
    if (this.peek() === "-") {
      this.take();
      return { kind: "neg", operand: this.product() };
    }
    let left = this.power();
    for (let t = this.peek(); t === "·" || t === "/" || t === "mod"; t = this.peek()) {
      this.take();
      left = { kind: "bin", op: t, left, right: this.signedPower() };
    }
    return left;
  }

  signedPower(): Node {
    if (this.peek() !== "-") return this.power();
    this.take();
    return { kind: "neg", operand: this.signedPower() };
  }

  power(): Node {
    const base = this.primary();
    if (this.peek() !== "^") return base;
    this.take();
    const exponent = this.signedPower();
    return { kind: "bin", op: "^", left: base, right: exponent };
  }

  primary(): Node {
    const t = this.take();
    if (t === undefined) throw new Error("unexpected end");
    if (t === "(") {
      const inner = this.sum();
      this.expect(")");
      return { kind: "group", inner };
    }
    if (t.startsWith("d/d")) {
      const args = this.argumentsUntil("]");
      return { kind: "call", name: t.slice(0, -1), args, bracket: true };
    }
    if (/^[0-9]/.test(t)) return { kind: "num", text: t };
    if (/^[A-Za-z_\u00C0-\u024F\u0370-\u03FF]/.test(t)) {
      if (this.peek() === "(") {
        this.take();
        return { kind: "call", name: t, args: this.argumentsUntil(")"), bracket: false };
      }
      return { kind: "var", name: t };
    }
    throw new Error(`unexpected ${t}`);
  }

  argumentsUntil(close: string): Node[] {
    const args = [this.sum()];
    while (this.peek() === ",") {
      this.take();
      args.push(this.sum());
    }
    this.expect(close);
    return args;
  }
}

const ungroup = (node: Node): Node => (node.kind === "group" ? node.inner : node);

function name(text: string): string {
  if (text === "π") return "\\pi";
  if (text === "inf") return "\\infty";
  if (text.length === 1) return text;
  return `\\mathrm{${text.replace(/_/g, "\\_")}}`;
}

function toLatex(node: Node): string {
  switch (node.kind) {
    case "num":
      return node.text;
    case "var":
      return name(node.name);
    case "group":
      return `\\left(${toLatex(node.inner)}\\right)`;
    case "neg":
      return `-${toLatex(node.operand)}`;
    case "call": {
      const args = node.args.map(toLatex);
      if (node.bracket) return `\\frac{d}{d${node.name.slice(3)}}\\left[${args.join(", ")}\\right]`;
      const lower = node.name.toLowerCase();
      if (lower === "sqrt" && args.length === 1) return `\\sqrt{${args[0]}}`;
      if (lower === "cbrt" && args.length === 1) return `\\sqrt[3]{${args[0]}}`;
      if (lower === "abs" && args.length === 1) return `\\left|${args[0]}\\right|`;
      const fn = FUNCTIONS[lower] ?? `\\operatorname{${node.name.replace(/_/g, "\\_")}}`;
      return `${fn}\\left(${args.join(", ")}\\right)`;
    }
    case "bin": {
      const l = toLatex(node.left);
      const r = toLatex(node.right);
      switch (node.op) {
        case "+":
          return `${l} + ${r}`;
        case "-":
          return `${l} - ${r}`;
        case "·":
          return `${l} \\cdot ${r}`;
        case "/":
          return `\\frac{${toLatex(ungroup(node.left))}}{${toLatex(ungroup(node.right))}}`;
        case "^":
          return `${l}^{${toLatex(ungroup(node.right))}}`;
        case "mod":
          return `${l} \\bmod ${r}`;
      }
    }
  }
}

const TEXT_ESCAPES: Record<string, string> = { "\\": "\\textbackslash{}", "^": "\\textasciicircum{}", "~": "\\textasciitilde{}" };
const escapeText = (text: string) => text.replace(/[\\{}$&#%_^~]/g, (c) => TEXT_ESCAPES[c] ?? `\\${c}`);

export function symbolicLatex(text: string): string {
  const tokens = tokenize(text);
  if (tokens && tokens.length > 0) {
    try {
      const reader = new Reader(tokens);
      const tree = reader.sum();
      if (reader.done()) return toLatex(tree);
    } catch {
      // falls through to the text itself
    }
  }
  return `\\text{${escapeText(text)}}`;
}

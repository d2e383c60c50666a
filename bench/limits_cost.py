#!/usr/bin/env python3
"""Prints the cost of each bounded command at its limit: CPU time and peak memory of one
`norva-calculator batch` process answering one request that sits right at the limit.

    python3 bench/limits_cost.py [build/norva-calculator]

The process start and the JSON decoding of the request are included; the data folder is a
throw-away one.
"""
import json
import os
import random
import subprocess
import sys
import tempfile

BINARY = sys.argv[1] if len(sys.argv) > 1 else "build/norva-calculator"


def matrix(rows, cols, symmetric=False, seed=1):
    rng = random.Random(seed)
    data = [[round(rng.uniform(-1, 1), 4) for _ in range(cols)] for _ in range(rows)]
    if symmetric:
        for i in range(rows):
            for j in range(i):
                data[i][j] = data[j][i]
    return {"rows": rows, "cols": cols, "data": data}


def chain(name, nodes):
    """A sum of `name` with exactly `nodes` nodes (nodes odd)."""
    return "+".join([name] * ((nodes + 1) // 2))


def ode_formula(nodes):
    return "+".join(["sin(y)"] * (nodes // 3))


CASES = [
    ("matrix_eigen, 300×300 (symmetric)", "matrix_eigen", {"matrix": matrix(300, 300, True)}),
    ("matrix_eigen, 300×300 (general)", "matrix_eigen", {"matrix": matrix(300, 300)}),
    ("matrix_svd, 300×300", "matrix_svd", {"matrix": matrix(300, 300)}),
    ("matrix_operation all_props, 300×300", "matrix_operation",
     {"op": "all_props", "req": {"matrix_a": matrix(300, 300)}}),
    ("matrix_operation inverse, 500×500", "matrix_operation",
     {"op": "inverse", "req": {"matrix_a": matrix(500, 500)}}),
    ("matrix_operation multiply, 500×500 · 500×500", "matrix_operation",
     {"op": "multiply", "req": {"matrix_a": matrix(500, 500), "matrix_b": matrix(500, 500, seed=2)}}),
    ("matrix_operation multiply, 1024×1 · 1×1024 (1M entries)", "matrix_operation",
     {"op": "multiply", "req": {"matrix_a": matrix(1024, 1), "matrix_b": matrix(1, 1024)}}),
    ("matrix_lu, 500×500", "matrix_lu", {"matrix": matrix(500, 500)}),
    ("solve_equation_system newton, 20 equations, no root", "solve_equation_system",
     {"req": {"equations": ["x%d^2 + 1 = 0" % i for i in range(20)],
              "variables": ["x%d" % i for i in range(20)], "method": "newton",
              "initial_guesses": [0.5] * 20, "tolerance": 1e-12, "max_iterations": 100000}}),
    ("solve_system_ode, 9 equations × 49999 steps (500k stored values)", "solve_system_ode",
     {"req": {"expr_f": "0", "expr_g": "0", "var_t": "t", "var_x": "x", "var_y": "y", "x0": 0,
              "y0": 0, "t0": 0, "t_end": 0.49999, "step_size": 1e-5,
              "equations": ["-v%d" % ((i + 1) % 9) for i in range(9)],
              "var_names": ["v%d" % i for i in range(9)], "initial_values": [1.0] * 9,
              "method": "rk4"}}),
    ("solve_single_ode rk8, 100000 steps, 89-node formula (work limit)", "solve_single_ode",
     {"req": {"expression": ode_formula(90), "var_t": "t", "var_y": "y", "t0": 0, "y0": 0.1,
              "t_end": 1, "step_size": 1e-5, "method": "rk8"}}),
    ("solve_pde_reaction_diffusion, 200 points × 10000 steps, F+G 50 nodes (work limit)",
     "solve_pde_reaction_diffusion",
     {"req": {"expr_f": chain("u", 25), "expr_g": chain("v", 25), "init_u": "sin(x)",
              "init_v": "cos(x)", "du": 0, "dv": 0, "boundary_type": "neumann", "length": 1,
              "t_max": 1e-6, "nx": 200, "nt": 10000}}),
    ("calculate_special_function legendre, degree 1000000", "calculate_special_function",
     {"req": {"function_name": "legendre", "x": 0.5, "n": 1000000}}),
    ("generate_2d_graph, 20 crossing curves, 2500 samples", "generate_2d_graph",
     {"req": {"expressions": ["sin(x + %d) * %d" % (i, i + 1) for i in range(20)],
              "variable": "x", "x_min": -10, "x_max": 10, "samples": 2500, "parameters": []}}),
    ("evaluate_expression, 4096-node formula", "evaluate_expression",
     {"req": {"expression": "+".join(["(" + chain("1", 511) + ")"] * 8),
              "angle_mode": "radian"}}),
]


def main():
    print("| request | answer | CPU time | peak memory |")
    print("|---|---|---|---|")
    for title, command, args in CASES:
        request = json.dumps({"cmd": command, "args": args}) + "\n"
        with tempfile.TemporaryDirectory() as data:
            env = dict(os.environ, XDG_DATA_HOME=data, HOME=data)
            # GNU time reports the child's own CPU time and peak resident size.
            process = subprocess.run(["/usr/bin/time", "-f", "%U %S %M", BINARY, "batch"],
                                     input=request.encode(), capture_output=True, env=env)
            output = process.stdout
            user, system, peak_kb = process.stderr.decode().split()[-3:]
        answer = json.loads(output.decode().splitlines()[0])
        verdict = "ok" if "ok" in answer else "refused: " + str(answer.get("error"))[:60]
        cpu = float(user) + float(system)
        print("| %s | %s, %.1f MB | %.2f s | %d MB |" % (
            title, verdict, len(output) / 1e6, cpu, int(peak_kb) // 1024))
        sys.stdout.flush()


if __name__ == "__main__":
    main()

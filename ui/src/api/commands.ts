// The command contract: every command the engine answers, with its arguments and its
// answer, the records they carry and the history categories. Generated from the command
// table and app/json/*_records.h by tools/command_contract; do not edit. Regenerate with
//   cmake --build build --target command_contract
// A `number | null` is an optional value; a plain `number` in an answer that is not
// finite (an overflow, a pole) also arrives as null, with the text fields saying so.

export interface AppConfig {
  auto_update_on_startup: boolean;
  theme: string;
  precision: number;
  angle_unit: string;
  last_active_tab: string;
  hardware_acceleration: boolean;
}

export interface AppInfo {
  name: string;
  version: string;
  author: string;
  os: string;
  arch: string;
}

export interface CalculationRecord {
  id: number;
  category: string;
  input: string;
  summary: string;
  timestamp_ms: number;
}

export interface CholeskyDecomposition {
  l: Matrix2D;
}

export interface CombinatoricsRequest {
  n: number;
  r?: number | null;
  operation: string;
}

export interface CombinatoricsResponse {
  result: number;
  result_string: string;
  formula: string;
  binomial_explanation: string;
  pascal_triangle: number[][];
}

export interface CriticalPoint {
  curve_index: number;
  expression: string;
  point_type: string;
  x: number;
  y: number;
  other_index: number;
}

export interface DerivativeOrderRow {
  order: number;
  value: number;
  symbolic: string;
  formula_hint: string;
  exact: number | null;
  error: number | null;
}

export interface DiagnosticsReport {
  app_name: string;
  app_version: string;
  os: string;
  arch: string;
  log_dir: string;
  history_count: number;
  config: AppConfig;
  recent_logs: string[];
  generated_at_ms: number;
}

export interface EigenDecomposition {
  eigenvalues: number[];
  eigenvectors: Matrix2D;
  eigenvalues_imag: number[];
}

export interface EvaluateExpressionRequest {
  expression: string;
  angle_mode?: string;
  ans?: number | null;
  pre_ans?: number | null;
}

export interface EvaluateExpressionResponse {
  result: number;
  formatted: string;
  fraction: string | null;
  scientific: string;
  engineering: string;
  angle_mode: string;
}

export interface EvaluateValuesRequest {
  expressions: string[];
  angle_mode?: string;
}

export interface EvaluateValuesResponse {
  values: EvaluatedValue[];
}

export interface EvaluatedValue {
  value: number | null;
  error: string;
  error_column: number | null;
}

export interface GeometryLine {
  label: string;
  slope: number;
  intercept: number;
  equation: string;
  x1: number;
  y1: number;
  x2: number;
  y2: number;
  distance: number | null;
}

export interface Graph2DRequest {
  expressions: string[];
  variable: string;
  x_min: number;
  x_max: number;
  samples?: number | null;
  parameters?: [string, number][];
}

export interface Graph2DResponse {
  curves: GraphCurve[];
  critical_points: CriticalPoint[];
  x_min: number;
  x_max: number;
  y_min: number;
  y_max: number;
}

export interface Graph3DRequest {
  expression: string;
  var_x: string;
  var_y: string;
  x_min: number;
  x_max: number;
  y_min: number;
  y_max: number;
  grid_size?: number | null;
}

export interface Graph3DResponse {
  grid_size: number;
  x_coords: number[];
  y_coords: number[];
  z_matrix: (number | null)[][];
  z_min: number;
  z_max: number;
}

export interface GraphCurve {
  expression: string;
  points: [number | null, number | null][];
  is_polar: boolean;
  asymptotes: number[];
}

export interface GraphGeometryRequest {
  tool: string;
  expr1: string;
  expr2?: string | null;
  ext_x?: number;
  ext_y?: number;
  x_min: number;
  x_max: number;
}

export interface GraphGeometryResponse {
  lines: GeometryLine[];
  summary: string;
}

export interface HessianRequest {
  expression: string;
  variables: VariablePoint[];
  step_size?: number | null;
}

export interface HessianResponse {
  var_names: string[];
  matrix: number[][];
  determinant: number;
  classification: string;
  summary: string;
}

export interface IntegrationComparison {
  method_name: string;
  value: number;
  intervals_used: number;
  diff_from_gauss: number;
}

export interface IntegrationRequest {
  expression: string;
  variable: string;
  a: number;
  b: number;
  intervals?: number | null;
  method: string;
}

export interface IntegrationResponse {
  value: number;
  method: string;
  intervals_used: number;
  comparison: IntegrationComparison[];
  summary: string;
}

export interface LinearSolveRequest {
  a: Matrix2D;
  b: number[];
}

export interface LinearSolveResponse {
  solution: number[];
  residual_norm: number;
}

export interface LuDecomposition {
  l: Matrix2D;
  u: Matrix2D;
  p: Matrix2D;
  det: number;
}

export interface Matrix2D {
  rows: number;
  cols: number;
  data: number[][];
}

export interface MatrixOpRequest {
  matrix_a: Matrix2D;
  matrix_b?: Matrix2D | null;
  scalar?: number | null;
}

export interface MatrixOpResponse {
  result_matrix: Matrix2D | null;
  scalar_result: number | null;
  message: string;
  properties: MatrixProperties | null;
}

export interface MatrixProperties {
  rows: number;
  cols: number;
  is_square: boolean;
  is_symmetric: boolean;
  is_spd: boolean;
  trace: number | null;
  determinant: number | null;
  rank: number;
  norm_1: number;
  norm_inf: number;
  norm_frobenius: number;
  norm_2: number;
  condition_number: number | null;
  rref: Matrix2D;
  inverse: Matrix2D | null;
  latex_bmatrix: string;
}

export interface MultivariableTaylorRequest {
  expression: string;
  var_x: string;
  var_y: string;
  center_x: number;
  center_y: number;
  degree: number;
  test_x?: number | null;
  test_y?: number | null;
}

export interface MultivariableTaylorResponse {
  expansion_plain: string;
  expansion_fraction: string;
  linear_tangent_plane: string;
  quadratic_form: string;
  value_at_center: number;
  gradient: [number, number];
  hessian: [[number, number], [number, number]];
  hessian_det: number;
  extrema_classification: string;
  partial_derivatives: PartialDerivativeEntry[];
  test_exact: number | null;
  test_approx: number;
  test_error: number | null;
}

export interface OdePoint {
  t: number;
  y: number;
  dydx: number;
}

export interface OdeSingleRequest {
  expression: string;
  var_t: string;
  var_y: string;
  t0: number;
  y0: number;
  t_end: number;
  step_size: number;
  method: string;
}

export interface OdeSingleResponse {
  points: OdePoint[];
  summary: string;
  elapsed_ms: number;
}

export interface OdeSystemRequest {
  expr_f: string;
  expr_g: string;
  var_t: string;
  var_x: string;
  var_y: string;
  t0: number;
  x0: number;
  y0: number;
  t_end: number;
  step_size: number;
  equations?: string[] | null;
  var_names?: string[] | null;
  initial_values?: number[] | null;
  method?: string | null;
  phase_x_idx?: number | null;
  phase_y_idx?: number | null;
}

export interface OdeSystemResponse {
  trajectory: TrajectoryPoint[];
  vector_field: PhaseArrow[];
  var_names: string[];
  multi_trajectory: number[][];
  summary: string;
  elapsed_ms: number;
}

export interface PartialDerivativeEntry {
  symbol: string;
  order_x: number;
  order_y: number;
  value: number;
  coefficient: number;
  fraction: string;
}

export interface PartialDerivativeRequest {
  expression: string;
  target_var: string;
  variables: VariablePoint[];
  step_size?: number | null;
  direction?: number[] | null;
}

export interface PartialDerivativeResponse {
  target_var: string;
  value: number;
  symbolic_partial: string;
  gradient: VariablePoint[];
  gradient_norm: number;
  directional_derivative: number | null;
  unit_direction: number[] | null;
  summary: string;
}

export interface PdeHeatRequest {
  initial_profile: string;
  alpha: number;
  length: number;
  nx: number;
  t_max: number;
  nt: number;
  method?: string;
  boundary_type?: string;
  bc_left?: number;
  bc_right?: number;
}

export interface PdeHeatResponse {
  x_coords: number[];
  time_snaps: number[];
  profiles: number[][];
  r_value: number;
  substeps_used: number;
  is_unconditionally_stable: boolean;
  summary: string;
}

export interface PdeReactionDiffusionRequest {
  expr_f: string;
  expr_g: string;
  init_u: string;
  init_v: string;
  du: number;
  dv: number;
  boundary_type?: string;
  length: number;
  t_max: number;
  nx: number;
  nt: number;
}

export interface PdeReactionDiffusionResponse {
  x_coords: number[];
  time_snaps: number[];
  u_profiles: number[][];
  v_profiles: number[][];
  cfl: number;
  substeps_used: number;
  summary: string;
}

export interface PdeWaveRequest {
  initial_pos: string;
  initial_vel: string;
  wave_speed: number;
  length: number;
  t_max: number;
  nx: number;
  nt: number;
  boundary_type?: string;
  bc_left?: number;
  bc_right?: number;
}

export interface PdeWaveResponse {
  x_coords: number[];
  time_snaps: number[];
  profiles: number[][];
  cfl: number;
  substeps_used: number;
  summary: string;
}

export interface PhaseArrow {
  x: number;
  y: number;
  dx: number;
  dy: number;
}

export interface PolarVectorRequest {
  mode: string;
  val1: number;
  val2: number;
}

export interface PolarVectorResponse {
  x: number;
  y: number;
  r: number;
  theta_deg: number;
  theta_rad: number;
  unit_x: number;
  unit_y: number;
  quadrant: string;
  complex_rect: string;
  complex_polar: string;
  euler_form: string;
}

export interface QrDecomposition {
  q: Matrix2D;
  r: Matrix2D;
}

export interface RootFinderRequest {
  expression: string;
  variable: string;
  method: string;
  a: number;
  b?: number | null;
  tolerance?: number | null;
  max_iterations?: number | null;
}

export interface RootFinderResponse {
  root: number;
  f_at_root: number;
  iterations_count: number;
  converged: boolean;
  steps: RootStep[];
  all_roots: number[];
  summary: string;
}

export interface RootStep {
  iteration: number;
  x: number;
  f_x: number;
  error_estimate: number;
  rel_error_pct: number;
}

export interface SingleDerivativeRequest {
  expression: string;
  variable: string;
  x0: number;
  order: number;
  step_size?: number | null;
  method?: string | null;
  accuracy_order?: number | null;
}

export interface SingleDerivativeResponse {
  order: number;
  value: number;
  y0: number;
  symbolic_derivative: string;
  tangent_slope: number;
  tangent_intercept: number;
  tangent_equation: string;
  normal_slope: number | null;
  normal_intercept: number | null;
  normal_equation: string;
  orders_table: DerivativeOrderRow[];
  summary: string;
  exact_value: number | null;
  error: number | null;
}

export interface SolutionValue {
  name: string;
  value: number;
}

export interface SolverStep {
  iteration: number;
  values: number[];
  error_norm: number;
}

export interface SpecialFunctionPlotPoint {
  x: number;
  y: number | null;
}

export interface SpecialFunctionRequest {
  function_name: string;
  x: number;
  y?: number | null;
  n?: number | null;
  plot_from?: number | null;
  plot_to?: number | null;
  plot_samples?: number | null;
}

export interface SpecialFunctionResponse {
  function_name: string;
  value: number;
  description: string;
  report_lines: [string, string][];
  plot: SpecialFunctionPlotPoint[];
}

export interface StringCombinationsRequest {
  alphabet: string;
  length: number;
  prefix: string;
  page: number;
  page_size: number;
}

export interface StringCombinationsResponse {
  total_combinations: number;
  total_pages: number;
  current_page: number;
  items: string[];
  summary: string;
}

export interface SvdDecomposition {
  u: Matrix2D;
  singular_values: number[];
  vt: Matrix2D;
}

export interface SystemSolverRequest {
  equations: string[];
  variables: string[];
  initial_guesses: number[];
  method: string;
  tolerance?: number | null;
  max_iterations?: number | null;
}

export interface SystemSolverResponse {
  converged: boolean;
  iterations: number;
  solutions: SolutionValue[];
  steps: SolverStep[];
  extracted_matrix_a: number[][] | null;
  extracted_vector_b: number[] | null;
  diagonal_dominant: boolean | null;
  residuals: number[];
  summary: string;
  stalled: boolean;
}

export interface TaylorPlotPoint {
  x: number;
  f_x: number | null;
  p_n: number | null;
  error: number | null;
}

export interface TaylorRequest {
  expression: string;
  variable: string;
  center: number;
  degree: number;
  range_min?: number | null;
  range_max?: number | null;
  num_points?: number | null;
  test_x?: number | null;
}

export interface TaylorResponse {
  polynomial_plain: string;
  polynomial_formatted: string;
  polynomial_fraction: string;
  polynomial_factorial: string;
  polynomial_latex: string;
  terms: TaylorTerm[];
  plot_points: TaylorPlotPoint[];
  lagrange_summary: string;
  test_evaluation: TaylorTestEvaluation | null;
}

export interface TaylorStepError {
  order: number;
  approx_val: number;
  abs_error: number;
  rel_error_pct: number;
}

export interface TaylorTerm {
  order: number;
  derivative_value: number;
  factorial: number;
  coefficient: number;
  coefficient_fraction: string;
  symbolic_deriv: string;
  term_display: string;
}

export interface TaylorTestEvaluation {
  test_x: number;
  exact_val: number;
  approx_val: number;
  abs_error: number;
  rel_error_pct: number;
  lagrange_bound: number;
  step_errors: TaylorStepError[];
}

export interface TrajectoryPoint {
  t: number;
  x: number;
  y: number;
}

export interface VariablePoint {
  name: string;
  value: number;
}

/** Arguments of a command that takes none. */
export type NoArguments = Record<string, never>;

export interface Commands {
  calculate_combinatorics: { args: { req: CombinatoricsRequest }; result: CombinatoricsResponse };
  calculate_hessian: { args: { req: HessianRequest }; result: HessianResponse };
  calculate_multivariable_taylor: { args: { req: MultivariableTaylorRequest }; result: MultivariableTaylorResponse };
  calculate_numerical_integration: { args: { req: IntegrationRequest }; result: IntegrationResponse };
  calculate_partial_derivative: { args: { req: PartialDerivativeRequest }; result: PartialDerivativeResponse };
  calculate_root_finding: { args: { req: RootFinderRequest }; result: RootFinderResponse };
  calculate_single_derivative: { args: { req: SingleDerivativeRequest }; result: SingleDerivativeResponse };
  calculate_special_function: { args: { req: SpecialFunctionRequest }; result: SpecialFunctionResponse };
  calculate_taylor_series: { args: { req: TaylorRequest }; result: TaylorResponse };
  clear_history: { args: NoArguments; result: null };
  compute_graph_geometry: { args: { req: GraphGeometryRequest }; result: GraphGeometryResponse };
  convert_polar_vector: { args: { req: PolarVectorRequest }; result: PolarVectorResponse };
  evaluate_expression: { args: { req: EvaluateExpressionRequest }; result: EvaluateExpressionResponse };
  evaluate_values: { args: { req: EvaluateValuesRequest }; result: EvaluateValuesResponse };
  generate_2d_graph: { args: { req: Graph2DRequest }; result: Graph2DResponse };
  generate_3d_graph: { args: { req: Graph3DRequest }; result: Graph3DResponse };
  generate_string_combinations: { args: { req: StringCombinationsRequest }; result: StringCombinationsResponse };
  get_app_config: { args: NoArguments; result: AppConfig };
  get_app_info: { args: NoArguments; result: AppInfo };
  get_diagnostics_report: { args: NoArguments; result: DiagnosticsReport };
  get_history: { args: NoArguments; result: CalculationRecord[] };
  matrix_cholesky: { args: { matrix: Matrix2D }; result: CholeskyDecomposition };
  matrix_eigen: { args: { matrix: Matrix2D }; result: EigenDecomposition };
  matrix_lu: { args: { matrix: Matrix2D }; result: LuDecomposition };
  matrix_operation: { args: { op: string; req: MatrixOpRequest }; result: MatrixOpResponse };
  matrix_qr: { args: { matrix: Matrix2D }; result: QrDecomposition };
  matrix_solve_linear: { args: { req: LinearSolveRequest }; result: LinearSolveResponse };
  matrix_svd: { args: { matrix: Matrix2D }; result: SvdDecomposition };
  open_log_directory: { args: NoArguments; result: string };
  reset_app_config: { args: NoArguments; result: AppConfig };
  save_app_config: { args: { config: AppConfig }; result: AppConfig };
  solve_equation_system: { args: { req: SystemSolverRequest }; result: SystemSolverResponse };
  solve_pde_heat: { args: { req: PdeHeatRequest }; result: PdeHeatResponse };
  solve_pde_reaction_diffusion: { args: { req: PdeReactionDiffusionRequest }; result: PdeReactionDiffusionResponse };
  solve_pde_wave: { args: { req: PdeWaveRequest }; result: PdeWaveResponse };
  solve_single_ode: { args: { req: OdeSingleRequest }; result: OdeSingleResponse };
  solve_system_ode: { args: { req: OdeSystemRequest }; result: OdeSystemResponse };
}

export type CommandName = keyof Commands;
export type CommandArgs<N extends CommandName> = Commands[N]["args"];
export type CommandResult<N extends CommandName> = Commands[N]["result"];

export const COMMAND_NAMES: readonly CommandName[] = [
  "calculate_combinatorics",
  "calculate_hessian",
  "calculate_multivariable_taylor",
  "calculate_numerical_integration",
  "calculate_partial_derivative",
  "calculate_root_finding",
  "calculate_single_derivative",
  "calculate_special_function",
  "calculate_taylor_series",
  "clear_history",
  "compute_graph_geometry",
  "convert_polar_vector",
  "evaluate_expression",
  "evaluate_values",
  "generate_2d_graph",
  "generate_3d_graph",
  "generate_string_combinations",
  "get_app_config",
  "get_app_info",
  "get_diagnostics_report",
  "get_history",
  "matrix_cholesky",
  "matrix_eigen",
  "matrix_lu",
  "matrix_operation",
  "matrix_qr",
  "matrix_solve_linear",
  "matrix_svd",
  "open_log_directory",
  "reset_app_config",
  "save_app_config",
  "solve_equation_system",
  "solve_pde_heat",
  "solve_pde_reaction_diffusion",
  "solve_pde_wave",
  "solve_single_ode",
  "solve_system_ode",
];

/** The category each recorded command files its history entries under. */
export const HISTORY_CATEGORIES = {
  calculate_combinatorics: "Kombinatorik",
  calculate_hessian: "Hessian & Ekstremum",
  calculate_multivariable_taylor: "Çok Değişkenli Taylor",
  calculate_numerical_integration: "Sayısal İntegral",
  calculate_partial_derivative: "Kısmi Türev",
  calculate_root_finding: "Kök Bulma",
  calculate_single_derivative: "Tek Değişkenli Türev",
  calculate_special_function: "Özel Fonksiyonlar",
  calculate_taylor_series: "Taylor Serisi",
  evaluate_expression: "Hesap Makinesi",
  matrix_operation: "Matris Cebiri",
  solve_equation_system: "Denklem Sistemleri",
  solve_pde_heat: "1D PDE (Isı/Adveksiyon)",
  solve_pde_reaction_diffusion: "Turing Reaksiyon-Difüzyon PDE",
  solve_pde_wave: "1D Dalga Denklemi (PDE)",
  solve_single_ode: "Tek Değişkenli ODE",
  solve_system_ode: "ODE Sistemi & Faz Portresi",
} as const;

export type HistoryCategory = (typeof HISTORY_CATEGORIES)[keyof typeof HISTORY_CATEGORIES];

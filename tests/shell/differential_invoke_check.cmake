# Runs the five differential equation commands through the built program, each with a fresh
# process over one data folder, and checks each answer's summary and the five history
# entries left behind. Arguments: -DNORVA_BINARY=... -DWORK_DIR=...
include(${CMAKE_CURRENT_LIST_DIR}/invoke_check_common.cmake)

set(commands solve_single_ode solve_system_ode solve_pde_heat solve_pde_wave
             solve_pde_reaction_diffusion)
set(args_solve_single_ode
    [=[{"req":{"expression":"y","var_t":"t","var_y":"y","t0":0,"y0":1,"t_end":1,"step_size":0.5,"method":"heun"}}]=])
set(summary_solve_single_ode
    "HEUN yöntemi ile 2 adımda çözüldü. Başlangıç: y(0.00) = 1.0000, Bitiş: y(1.00) = 2.640625")
set(args_solve_system_ode
    [=[{"req":{"expr_f":"y","expr_g":"-x","var_t":"","var_x":"","var_y":"","t0":0,"x0":1,"y0":0,"t_end":1,"step_size":0.25}}]=])
set(summary_solve_system_ode
    "2 Boyutlu ODE Sistemi (RK4): 5 yörünge noktası, 196 faz oku oluşturuldu.")
set(args_solve_pde_heat
    [=[{"req":{"initial_profile":"sin(pi*x)","alpha":1,"length":1,"nx":50,"t_max":0.2,"nt":200,"method":"cn"}}]=])
set(summary_solve_pde_heat
    "Crank-Nicolson (Koşulsuz Kararlı Thomas Algoritması): r/CFL = 2.4010 (Alt-adım: 1x), 50 uzamsal nokta, 200 zaman adımı.")
set(args_solve_pde_wave
    [=[{"req":{"initial_pos":"sin(pi*x)","initial_vel":"0","wave_speed":2,"length":1,"t_max":0.2,"nx":50,"nt":200,"boundary_type":"dirichlet","bc_left":0,"bc_right":0}}]=])
set(summary_solve_pde_wave
    "1D Dalga Denklemi (Leapfrog): CFL = 0.0980 (Alt-adım: 1x), 50 uzamsal nokta, 200 zaman adımı.")
set(args_solve_pde_reaction_diffusion
    [=[{"req":{"expr_f":"-u*v^2 + 0.03*(1 - u)","expr_g":"u*v^2 - (0.03 + 0.062)*v","init_u":"1 - exp(-120*(x-0.5)^2)","init_v":"exp(-120*(x-0.5)^2)","du":2e-5,"dv":1e-5,"boundary_type":"neumann","length":1,"t_max":60,"nx":50,"nt":250}}]=])
set(summary_solve_pde_reaction_diffusion
    "1D Reaksiyon-Difüzyon (Turing Sistemi): r_max = 0.0115 (Alt-adım: 1x), 50 nokta, 251 zaman dilimi.")

foreach(command IN LISTS commands)
  norva_invoke_ok(${command} "${args_${command}}" out)
  string(JSON summary ERROR_VARIABLE json_error GET "${out}" summary)
  if(json_error OR NOT summary STREQUAL "${summary_${command}}")
    message(FATAL_ERROR "${command}: unexpected answer (${json_error}):\n${out}")
  endif()
endforeach()

norva_read_history(history 5)
string(JSON last_category GET "${history}" 4 category)
string(JSON last_input GET "${history}" 4 input)
if(NOT last_category STREQUAL "Turing Reaksiyon-Difüzyon PDE"
   OR NOT last_input STREQUAL "F=-u*v^2 + 0.03*(1 - u), G=u*v^2 - (0.03 + 0.062)*v")
  message(FATAL_ERROR "unexpected last history entry: ${history}")
endif()

// Stand-in page until the interface is built: exercises every path of the desktop bridge.
const bridge = window.__NORVA__;
const $ = (id) => document.getElementById(id);

function show(id, text) {
  $(id).textContent = text;
}

$("baslik-cubugu").addEventListener("mousedown", (event) => {
  if (event.button === 0 && event.target.tagName !== "BUTTON") {
    bridge.invoke("window_start_drag").catch(() => {});
  }
});
$("kucult").addEventListener("click", () => bridge.invoke("window_minimize"));
$("buyut").addEventListener("click", () => bridge.invoke("window_toggle_maximize"));
$("kapat").addEventListener("click", () => bridge.invoke("window_close"));

$("hesap").addEventListener("submit", async (event) => {
  event.preventDefault();
  try {
    const result = await bridge.invoke("evaluate_expression", {
      req: { expression: $("ifade").value, angle_mode: "degree" },
    });
    show("sonuc", "Sonuç: " + result.formatted);
  } catch (error) {
    show("sonuc", error.message);
  }
});

bridge.invoke("get_app_info").then(
  (info) => show("surum", info.name + " " + info.version),
  (error) => show("surum", error.message),
);

const opened = Number(localStorage.getItem("norva_demo_openings") || "0") + 1;
localStorage.setItem("norva_demo_openings", String(opened));
show("acilis", "Bu pencere " + opened + ". kez açıldı.");

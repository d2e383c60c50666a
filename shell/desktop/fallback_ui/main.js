// Stand-in page until the interface is built, for the window and for `serve` alike: it
// confirms that the command table answers and, inside the window, exercises the bridge.
const $ = (id) => document.getElementById(id);
const bridge = window.__NORVA__;

function show(id, text) {
  $(id).textContent = text;
}

// Under `serve` the token arrives once in the address (?token=…); it is kept for this tab
// only and removed from the address bar so it does not linger in history or get copied along.
function serveToken() {
  const fromAddress = new URLSearchParams(window.location.search).get("token");
  if (!fromAddress) return sessionStorage.getItem("norva_serve_token") || "";
  sessionStorage.setItem("norva_serve_token", fromAddress);
  window.history.replaceState(null, "", window.location.pathname);
  return fromAddress;
}

async function invokeOverHttp(token, name, args) {
  const response = await fetch("/api/invoke/" + name, {
    method: "POST",
    headers: { "Content-Type": "application/json", "X-Norva-Token": token },
    body: JSON.stringify(args),
  });
  const body = await response.json();
  if (!response.ok) throw new Error(typeof body === "string" ? body : response.statusText);
  return body;
}

function commandInvoker() {
  if (bridge) return (name, args = {}) => bridge.invoke(name, args);
  const token = serveToken();
  if (!token) return null;
  return (name, args = {}) => invokeOverHttp(token, name, args);
}

// The title bar's buttons drive the window; a browser tab has no window to drive.
function wireWindowControls() {
  if (!bridge) {
    $("baslik-cubugu").querySelector(".dugmeler").hidden = true;
    return;
  }
  $("baslik-cubugu").addEventListener("mousedown", (event) => {
    if (event.button === 0 && event.target.tagName !== "BUTTON") {
      bridge.invoke("window_start_drag").catch(() => {});
    }
  });
  $("kucult").addEventListener("click", () => bridge.invoke("window_minimize"));
  $("buyut").addEventListener("click", () => bridge.invoke("window_toggle_maximize"));
  $("kapat").addEventListener("click", () => bridge.invoke("window_close"));
}

function countOpenings() {
  const opened = Number(localStorage.getItem("norva_demo_openings") || "0") + 1;
  localStorage.setItem("norva_demo_openings", String(opened));
  show("acilis", "Bu pencere " + opened + ". kez açıldı.");
}

wireWindowControls();
const invoke = commandInvoker();
if (!invoke) {
  $("hesap").hidden = true;
  show("surum", "Erişim anahtarı yok: programın yazdırdığı adresi açın.");
} else {
  $("hesap").addEventListener("submit", async (event) => {
    event.preventDefault();
    try {
      const result = await invoke("evaluate_expression", {
        req: { expression: $("ifade").value, angle_mode: "degree" },
      });
      show("sonuc", "Sonuç: " + result.formatted);
    } catch (error) {
      show("sonuc", error.message);
    }
  });
  invoke("get_app_info").then(
    (info) => show("surum", "Bağlantı kuruldu: " + info.name + " " + info.version),
    (error) => show("surum", "Bağlantı kurulamadı: " + error.message),
  );
  if (bridge) countOpenings();
}

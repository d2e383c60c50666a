#include "shell/placeholder_page.h"

namespace norva::shell {

std::string_view placeholder_html() {
  return R"html(<!doctype html>
<html lang="tr">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Norva Calculator Studio</title>
<script src="/norva-placeholder.js" defer></script>
</head>
<body>
<main>
<h1>Norva Calculator Studio</h1>
<p>Arayüz bu kurulumda henüz bulunmuyor. Hesaplama komutları bu yerel sunucu üzerinden çalışır.</p>
<p id="durum">Sunucuya bağlanılıyor…</p>
</main>
</body>
</html>
)html";
}

// The token arrives once in the address (?token=…); it is kept for this tab only and
// removed from the address bar so it does not linger in history or get copied along.
std::string_view placeholder_script() {
  return R"js("use strict";
(function () {
  const status = document.getElementById("durum");
  const params = new URLSearchParams(window.location.search);
  let token = params.get("token");
  if (token) {
    sessionStorage.setItem("norva_token", token);
    window.history.replaceState(null, "", window.location.pathname);
  } else {
    token = sessionStorage.getItem("norva_token");
  }
  if (!token) {
    status.textContent = "Erişim anahtarı yok: programın yazdırdığı adresi açın.";
    return;
  }
  fetch("/api/invoke/get_app_info", {
    method: "POST",
    headers: { "Content-Type": "application/json", "X-Norva-Token": token },
    body: "{}",
  })
    .then(async (response) => {
      const body = await response.json();
      if (!response.ok) throw new Error(typeof body === "string" ? body : response.statusText);
      return body;
    })
    .then((info) => {
      status.textContent = "Bağlantı kuruldu: " + info.name + " " + info.version;
    })
    .catch((error) => {
      status.textContent = "Bağlantı kurulamadı: " + error.message;
    });
})();
)js";
}

}  // namespace norva::shell

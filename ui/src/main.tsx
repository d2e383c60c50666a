import { StrictMode } from "react";
import { createRoot } from "react-dom/client";
import { App } from "./App";
import { serveToken } from "./lib/invoke";
import { ErrorBoundary } from "./shell/ErrorBoundary";
import "./styles/tokens.css";
import "./styles/base.css";
import "./styles/components.css";
import "./styles/shell.css";
import "./styles/screens.css";
import "./styles/analysis.css";

// Take the access token out of the address before anything else reads or shows it.
serveToken();

const root = document.getElementById("root");
if (root) {
  createRoot(root).render(
    <StrictMode>
      <ErrorBoundary>
        <App />
      </ErrorBoundary>
    </StrictMode>,
  );
}

import { describe, expect, it } from "vitest";
import { pngFileName } from "./savePng";

describe("PNG file name", () => {
  it.each([
    ["PDE Isı Haritası u(x,t)", "PDE_Is__Haritas__u_x_t_.png"],
    ["safe-name_01", "safe-name_01.png"],
    ["../../etc/passwd", "______etc_passwd.png"],
    ["", "grafik.png"],
    [undefined, "grafik.png"],
  ])("%j is saved as %j", (title, name) => {
    expect(pngFileName(title)).toBe(name);
  });
});

import { describe, expect, it } from "vitest";
import { fieldSetter } from "./formFields";

describe("fieldSetter", () => {
  it("replaces only the named field, from the latest form", () => {
    let form = { a: "1", b: "2", list: ["x"] };
    const set = fieldSetter<typeof form>((update) => {
      form = update(form);
    });
    set("a")({ target: { value: "7" } });
    set("b")({ target: { value: "8" } });
    expect(form).toEqual({ a: "7", b: "8", list: ["x"] });
  });
});

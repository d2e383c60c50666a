/**
 * A form that cannot be sent: the reason for the user, and the field at fault when there is
 * one. Thrown by a laboratory's task before any request leaves.
 */
export class FormStop extends Error {
  constructor(
    readonly title: string,
    message: string,
    readonly field?: string,
  ) {
    super(message);
    this.name = "FormStop";
  }
}

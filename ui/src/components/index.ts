// The shared building blocks of every screen.
export { Button, IconButton, type ButtonProps, type ButtonVariant } from "./Button";
export { ChartCanvas, chartTheme, type ChartSize } from "./ChartCanvas";
export { DataTable, type Column } from "./DataTable";
export { Field, FormGrid, NumberInput, Select, TextArea, TextInput, type SelectOption } from "./Field";
export { Icon, type IconName } from "./Icon";
export { Dialog } from "./Dialog";
export { EmptyState, Kbd, Switch, Tag } from "./Misc";
export { Panel } from "./Panel";
export { KeyValueList, ResultCard, type Tone } from "./ResultCard";
export { Screen } from "./Screen";
export { SegmentedControl, Toolbar, type SegmentedOption } from "./Toolbar";
export { graphTheme, paletteVar, type GraphTheme } from "./graphTheme";
export { ItemList, Swatch, type ListItem } from "./ItemList";
export { Slider } from "./Slider";
export { Tabs, type TabOption } from "./Tabs";
export { ProgressBar } from "./ProgressBar";
export { HeatMap, ProfileAnimation, type FieldSeries } from "./FieldViews";

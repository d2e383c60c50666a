import type { ComponentType } from "react";
import { Panel, Screen } from "../../components";
import { Button, Tag } from "../../components";
import { useAppStore, type AppStore } from "../../store/appStore";

/**
 * A screen whose laboratory is still being built: says so plainly and offers a way on.
 * `handedOver` picks the expression another screen handed to this one, to show it arrived.
 */
export function preparing(title: string, symbol: string, handedOver?: (s: AppStore) => string | null): ComponentType {
  function PreparingScreen() {
    const setActiveTab = useAppStore((s) => s.setActiveTab);
    const expression = useAppStore((s) => (handedOver ? handedOver(s) : null));
    return (
      <Screen title={title} subtitle="Bu modül hazırlanıyor.">
        <Panel ariaLabel={title}>
          <div className="preparing">
            <div className="preparing__symbol" aria-hidden="true">
              {symbol}
            </div>
            <p className="preparing__title">Bu laboratuvar hazırlanıyor</p>
            <p className="preparing__text">
              {title} ekranı bir sonraki sürümle birlikte burada olacak. Bu arada hesap makinesini ve işlem
              geçmişini kullanabilirsiniz.
            </p>
            {expression ? (
              <p className="preparing__handover">
                <Tag tone="accent">Aktarılan ifade</Tag> <span className="mono">{expression}</span>
              </p>
            ) : null}
            <Button variant="primary" icon="arrowRight" onClick={() => setActiveTab("calculator")}>
              Hesap Makinesine Dön
            </Button>
          </div>
        </Panel>
      </Screen>
    );
  }
  PreparingScreen.displayName = `Preparing(${title})`;
  return PreparingScreen;
}

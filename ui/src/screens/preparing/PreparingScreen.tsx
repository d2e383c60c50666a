import type { ComponentType } from "react";
import { Panel, Screen } from "../../components";
import { useAppStore } from "../../store/appStore";
import { Button } from "../../components";

/** A screen whose laboratory is still being built: says so plainly and offers a way on. */
export function preparing(title: string, symbol: string): ComponentType {
  function PreparingScreen() {
    const setActiveTab = useAppStore((s) => s.setActiveTab);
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

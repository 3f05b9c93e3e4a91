# Two entry points: `make run` (build and start the program on the default
# data directory) and `make test` (build and run every test headless).
BUILD ?= build
JOBS  ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all deps configure build run test dados clean

all: build

deps:
	@bash scripts/instalar-dependencias.sh

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: configure
	cmake --build $(BUILD) -j$(JOBS)

dados: build
	@bash scripts/preparar-dados.sh $(BUILD)/bin

run: dados
	$(BUILD)/bin/zelt2010

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j$(JOBS)

clean:
	rm -rf $(BUILD)

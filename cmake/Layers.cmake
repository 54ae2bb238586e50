# The floors of the house: which of the program's libraries each may link. Configure stops on a
# link or an #include of the program's own headers that this list does not allow, so that a
# feature cannot lean on another sideways (a document library on another feature's documents, a
# core on windows) without the list, and docs/architecture.md, saying so first.
#
# Each entry is "library: what it may link". A library may include the headers of what it may
# link, and of what those may link in turn.
set(quillbay_layers
    "data:"
    "controls: data"
    "print_engine: data"
    "printing_gui: print_engine controls"
    "clerks_core: data"
    "clerks_gui: clerks_core controls"
    "shop_core: data"
    "shop_documents: shop_core print_engine"
    "shop_gui: shop_core controls"
    "customers_core: data"
    "customers_gui: customers_core controls"
    "inventory_core: data"
    "inventory_documents: inventory_core shop_documents print_engine"
    "inventory_gui: inventory_core inventory_documents shop_core clerks_core printing_gui controls"
    "tickets_core: data shop_core"
    "tickets_documents: tickets_core customers_core shop_documents print_engine"
    "tickets_gui: tickets_core tickets_documents clerks_core printing_gui controls"
    "schedule_core: data shop_core tickets_core"
    "schedule_documents: schedule_core shop_documents print_engine"
    "schedule_gui: schedule_core schedule_documents tickets_core printing_gui controls"
    "reports_core: data shop_core tickets_core"
    "reports_documents: reports_core shop_documents print_engine"
    "reports_gui: reports_core reports_documents printing_gui controls"
    "counter: tickets_gui schedule_gui customers_gui shop_core clerks_core controls"
    "shell: counter controls data"
    "quillbay: shell counter data clerks_gui shop_gui inventory_gui inventory_documents tickets_gui
        tickets_documents schedule_gui schedule_documents reports_gui reports_documents
        printing_gui"
)

# The folder of headers each library offers.
set(quillbay_header_folders
    "data:data" "controls:controls" "print_engine:printing/engine" "printing_gui:printing/gui"
    "counter:counter" "shell:app" "quillbay:app")
foreach(feature IN ITEMS clerks shop customers inventory tickets schedule reports)
    foreach(part IN ITEMS core documents gui)
        list(APPEND quillbay_header_folders "${feature}_${part}:${feature}/${part}")
    endforeach()
endforeach()

function(quillbay_layer_entry entry name_var links_var)
    string(REGEX REPLACE "[ \n\t]+" " " entry "${entry}")
    string(FIND "${entry}" ":" colon)
    string(SUBSTRING "${entry}" 0 ${colon} name)
    math(EXPR rest "${colon} + 1")
    string(SUBSTRING "${entry}" ${rest} -1 links)
    string(STRIP "${links}" links)
    separate_arguments(links UNIX_COMMAND "${links}")
    set(${name_var} ${name} PARENT_SCOPE)
    set(${links_var} ${links} PARENT_SCOPE)
endfunction()

# What a library may reach: what it may link, and what that may reach, itself included.
function(quillbay_reach target out_var)
    set(reach ${target})
    set(todo ${target})
    while(todo)
        list(POP_FRONT todo at)
        foreach(link IN LISTS quillbay_may_${at})
            if(NOT link IN_LIST reach)
                list(APPEND reach ${link})
                list(APPEND todo ${link})
            endif()
        endforeach()
    endwhile()
    set(${out_var} ${reach} PARENT_SCOPE)
endfunction()

function(quillbay_check_layers)
    set(ours "")
    foreach(entry IN LISTS quillbay_layers)
        quillbay_layer_entry("${entry}" name links)
        list(APPEND ours ${name})
        set(quillbay_may_${name} ${links})
    endforeach()
    set(problems "")
    foreach(target IN LISTS ours)
        if(NOT TARGET ${target})
            list(APPEND problems "${target} is in the layers but not built")
            continue()
        endif()
        get_target_property(links ${target} LINK_LIBRARIES)
        foreach(link IN LISTS links)
            if(link IN_LIST ours AND NOT link IN_LIST quillbay_may_${target})
                list(APPEND problems "${target} links ${link}, which the layers do not allow")
            endif()
            if(target MATCHES "_core$|^data$" AND link MATCHES "^Qt6::(Widgets|Gui)$")
                list(APPEND problems "${target} links ${link}: a core knows no widgets")
            endif()
        endforeach()
        quillbay_reach(${target} reach)
        set(reach_folders "")
        foreach(entry IN LISTS quillbay_header_folders)
            string(REPLACE ":" ";" pair "${entry}")
            list(GET pair 0 library)
            list(GET pair 1 folder)
            if(library IN_LIST reach)
                list(APPEND reach_folders ${folder})
            endif()
        endforeach()
        get_target_property(sources ${target} SOURCES)
        get_target_property(source_dir ${target} SOURCE_DIR)
        foreach(source IN LISTS sources)
            if(NOT source MATCHES "\\.(cpp|h)$")
                continue()
            endif()
            if(NOT IS_ABSOLUTE "${source}")
                set(source "${source_dir}/${source}")
            endif()
            file(STRINGS "${source}" includes REGEX "^#include \"[a-z]+/")
            foreach(line IN LISTS includes)
                string(REGEX REPLACE "^#include \"([^\"]+)/[^/\"]+\".*" "\\1" folder "${line}")
                if(NOT folder MATCHES "^(data|controls|printing|clerks|shop|customers|inventory|tickets|schedule|reports|counter|app)(/|$)")
                    continue()
                endif()
                string(REGEX REPLACE "^((printing|clerks|shop|customers|inventory|tickets|schedule|reports)/[a-z]+).*" "\\1" folder "${folder}")
                string(REGEX REPLACE "^(data|controls|counter|app)/.*" "\\1" folder "${folder}")
                if(NOT folder IN_LIST reach_folders)
                    file(RELATIVE_PATH shown ${PROJECT_SOURCE_DIR} ${source})
                    list(APPEND problems "${shown} (${target}) includes ${line}, which the layers do not allow")
                endif()
            endforeach()
        endforeach()
    endforeach()
    if(problems)
        list(JOIN problems "\n  " text)
        message(FATAL_ERROR "The layers of cmake/Layers.cmake are broken:\n  ${text}")
    endif()
endfunction()

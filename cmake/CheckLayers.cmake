# Checks every #include "folder/..." of the source tree against the allowed dependencies of the
# including file's folder. Run as: cmake -DROOT=<tree> -P CheckLayers.cmake
# A folder is the first one or two path parts under src/ (platform/db, data, voucher,
# voucher/grids) or app.
# The voucher form is split by subsystem: each src/voucher/<sub>/ is a folder voucher/<sub>. It
# may include the lower libraries, voucher's root headers and its own files; the window
# (src/voucher/ itself), the other subfolders and app see only its public headers, listed below.
# Fails listing every offending line.

# folder -> the folders it may include besides itself.
set(_platform "platform/runtime;platform/db;platform/ui;platform/helper")
set(allowed_platform/runtime "")
set(allowed_platform/db "platform/runtime")
set(allowed_platform/ui "platform/runtime")
set(allowed_platform/helper "platform/runtime;platform/db;platform/ui")
set(allowed_platform/report "platform/runtime;platform/db;platform/ui;platform/helper")
list(APPEND _platform platform/report)
# The HTTP client: above the runtime only; the voucher form and the web services above it use it.
set(allowed_platform/ws "platform/runtime")
list(APPEND _platform platform/ws)
# The e-mail component and the FTP client: above the runtime only; document sending uses them.
set(allowed_platform/mail "platform/runtime")
set(allowed_platform/ftp "platform/runtime")
list(APPEND _platform platform/mail platform/ftp)
# Serial ports over termios; the fiscal controllers' drivers over them and over the HTTP client.
set(allowed_platform/serial "platform/runtime")
set(allowed_platform/fiscal "platform/runtime;platform/serial;platform/ws")
list(APPEND _platform platform/serial platform/fiscal)
# The QR picture component: above the runtime only.
set(allowed_platform/qr "platform/runtime")
list(APPEND _platform platform/qr)
# The spelling check and its dialog: above the runtime and the dialog service.
set(allowed_platform/spell "platform/runtime;platform/ui")
list(APPEND _platform platform/spell)
set(allowed_data "${_platform}")
set(allowed_common "data;${_platform}")
foreach(mid lookup totals accounting stock)
  set(allowed_${mid} "common;data;${_platform}")
endforeach()
# The stock posting numbers its production vouchers and its cost entries through the accounting
# services; the unit and dispatch dialogs look units and origins up.
set(allowed_stock "lookup;accounting;common;data;${_platform}")
set(_middle "lookup;totals;accounting;stock;common;data;${_platform}")
# The totals and payment window calls the lookups and the accounting services, which the
# totals object may not.
set(allowed_payments "totals;lookup;accounting;common;data;${_platform}")
# The order-sending mode sends each saved order to the central server (replication).
set(allowed_voucher "fiscal;payments;einvoice;costcentres;articles;printing;customers;cash;renumbering;sending;replication;${_middle}")
set(_top "voucher;payments;${_middle}")
foreach(sub fiscal einvoice printing costcentres articles customers sending cash renumbering replication)
  set(allowed_${sub} "${_middle}")
  list(APPEND _top ${sub})
endforeach()
# The registration window replicates the rows it edits.
set(allowed_articles "replication;${_middle}")
# The progress window's close sets the fiscal test mode.
set(allowed_einvoice "fiscal;${_middle}")
# Document sending prints the saved voucher's attachments and shows a picked picture in the
# article viewer.
set(allowed_sending "printing;articles;${_middle}")
# Printing reads the fiscal controller set-up and the electronic vouchers' codes.
set(allowed_printing "fiscal;einvoice;${_middle}")
set(allowed_app "${_top}")

# voucher subfolder -> its public headers, the rest is private to it. Every subfolder of
# src/voucher/ needs a row; a row may come before its folder.
set(public_voucher/startup "Arranque.h;EstadoArranque.h;EsquinaEmpresa.h")
set(public_voucher/types "Tipos.h;EstadoTipos.h;TiposComprobante.h;CatalogoTC.h")
set(public_voucher/reset "Reinicio.h;EstadoReinicio.h;ConfigCpte.h;DisposicionVentana.h")
set(public_voucher/grids 
    "Grillas.h;EstadoGrillas.h;ClsCmnCptes.h;ControlPestanias.h;ReglasEdicion.h;FrmMarca.h;DisposicionBorradorIR.h")
set(public_voucher/header "Cabecera.h;EstadoCabecera.h;FuenteBusquedaVentas.h;PropiedadesCajas.h")
set(public_voucher/actions "Acciones.h;EstadoAcciones.h")
set(public_voucher/validation "Validacion.h;EstadoValidacion.h;EstadoClave.h")
set(public_voucher/rules "Reglas.h;EstadoReglas.h")
set(public_voucher/pricing "Precios.h;EstadoPrecios.h")
set(public_voucher/save "Grabacion.h;EstadoGrabacion.h;Asiento.h;DatosCabecera.h")
set(public_voucher/side "Laterales.h;frmClaveAutorizacion.h;FrmUnegocio.h;FrmDatosReparto.h;FrmDatosAdicTareas.h")
set(public_voucher/einvoice "FacturaElectronica.h;EstadoFacturaElectronica.h")
set(public_voucher/loading "Carga.h;CargaComprobante.h;RelacionesCpte.h;FrmCtrlCargosReales.h")
# The load-from toolbar, the voucher picker and its statements, the pending-order filter.
set(public_voucher/loadfrom
    "CargaPendientes.h;EstadoCargaPendientes.h;FrmFiltroOCPend.h;FrmConsComprobantes.h;SentenciaConsultaCptes.h;ColumnasConsulta.h")
set(public_voucher/scale "Balanza.h")
set(public_voucher/printing "Impresion.h")
set(public_voucher/bulk "InsercionMasiva.h;EstadoInsercion.h;FrmImportar.h;FrmFiltrosCarga.h;FrmFiltroReposicion.h")
set(public_voucher/mail "Correo.h")
set(public_voucher/pending "AplicacionPendientes.h;EstadoPendientes.h;ABM_Varios.h;FrmTareasOT.h")
set(public_voucher/services "Servicios.h")

# Each row above makes its subfolder a folder that may include what voucher may, plus voucher.
get_cmake_property(_vars VARIABLES)
foreach(v ${_vars})
  if(v MATCHES "^public_(voucher/.+)$")
    set(allowed_${CMAKE_MATCH_1} "voucher;${allowed_voucher}")
  endif()
endforeach()

function(folder_of path out)
  if(path MATCHES "^app/")
    set(${out} app PARENT_SCOPE)
  elseif(path MATCHES "^src/(platform/[^/]+)/")
    set(${out} ${CMAKE_MATCH_1} PARENT_SCOPE)
  elseif(path MATCHES "^src/(voucher/[^/]+)/")
    set(${out} ${CMAKE_MATCH_1} PARENT_SCOPE)
  elseif(path MATCHES "^src/([^/]+)/")
    set(${out} ${CMAKE_MATCH_1} PARENT_SCOPE)
  else()
    set(${out} "" PARENT_SCOPE)
  endif()
endfunction()

if(NOT ROOT)
  message(FATAL_ERROR "CheckLayers: ROOT not given")
endif()
set(offences "")

# A subfolder without a row would have no public headers: say so once, not per include.
file(GLOB _subs LIST_DIRECTORIES true RELATIVE ${ROOT}/src/voucher ${ROOT}/src/voucher/*)
foreach(sub ${_subs})
  if(IS_DIRECTORY ${ROOT}/src/voucher/${sub} AND NOT DEFINED public_voucher/${sub})
    list(APPEND offences
         "src/voucher/${sub}: folder 'voucher/${sub}' has no row in the public-header table")
  endif()
endforeach()

file(GLOB_RECURSE files RELATIVE ${ROOT} ${ROOT}/src/*.h ${ROOT}/src/*.cpp ${ROOT}/app/*.h ${ROOT}/app/*.cpp)
foreach(f ${files})
  folder_of(${f} from)
  if(from STREQUAL "")
    continue()
  endif()
  if(from MATCHES "^voucher/" AND NOT DEFINED public_${from})
    continue()  # reported above
  endif()
  if(NOT DEFINED allowed_${from})
    list(APPEND offences "${f}: folder '${from}' has no row in the dependency table")
    continue()
  endif()
  get_filename_component(dir ${f} DIRECTORY)
  file(STRINGS ${ROOT}/${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line ${lines})
    if(NOT line MATCHES "\"([^\"]+)\"")
      continue()
    endif()
    set(inc ${CMAKE_MATCH_1})
    # The path judged. The compiler looks next to the including file first, so in voucher
    # "grids/X.h" from the window is voucher/grids/X.h.
    set(path ${inc})
    if(from MATCHES "^voucher(/|$)" AND NOT inc MATCHES "^\\.\\./" AND EXISTS ${ROOT}/${dir}/${inc})
      string(REGEX REPLACE "^src/" "" path "${dir}/${inc}")
    endif()
    # Matched apart: ${CMAKE_MATCH_1} in the same condition would be expanded before the match.
    set(sub "")
    if(path MATCHES "^voucher/([^/]+)/")
      set(sub ${CMAKE_MATCH_1})
    endif()
    if(path MATCHES "^platform/([^/]+)/")
      set(to platform/${CMAKE_MATCH_1})
    elseif(NOT sub STREQUAL "" AND IS_DIRECTORY ${ROOT}/src/voucher/${sub})
      set(to voucher/${sub})
    elseif(path MATCHES "^([^/]+)/")
      set(to ${CMAKE_MATCH_1})
    else()
      continue()  # same folder
    endif()
    if(to STREQUAL from)
      continue()
    endif()
    # Only folders of the tree count (Qt and the system's headers have no quotes here).
    if(NOT IS_DIRECTORY ${ROOT}/src/${to})
      continue()
    endif()
    # A subfolder is reached by whoever may reach voucher, and then only through its public headers.
    set(reach ${to})
    if(to MATCHES "^voucher/")
      set(reach voucher)
    endif()
    list(FIND allowed_${from} ${reach} idx)
    if(NOT reach STREQUAL from AND idx EQUAL -1)
      list(APPEND offences "${f}: ${from} may not include ${inc}")
    elseif(to MATCHES "^voucher/")
      string(LENGTH "${to}/" n)
      string(SUBSTRING "${path}" ${n} -1 name)
      list(FIND public_${to} "${name}" idx)
      if(idx EQUAL -1)
        list(APPEND offences "${f}: ${from} may not include ${inc} (private to ${to})")
      endif()
    elseif(to STREQUAL "voucher" AND path MATCHES "^voucher/.+/")  # a subfolder the tree lacks
      list(APPEND offences "${f}: ${from} may not include ${inc} (not a root header of voucher)")
    endif()
  endforeach()
endforeach()
if(offences)
  # Indented, so message() keeps each line whole for the tests that match it.
  list(JOIN offences "\n  " text)
  message(FATAL_ERROR "Includes against the layering:\n  ${text}")
endif()
message(STATUS "CheckLayers: ${ROOT}: every include follows the layering")
